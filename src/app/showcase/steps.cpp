/*
 * Supplies the building blocks of showcases: Open and Press return steps to be run later, while
 * PressInTurn and LogInWith act at once.
 */
#include "app/showcase/steps.h"

#include "reward/core/core.h"

namespace app {

void PressInTurn(Driver& driver, const std::vector<std::string>& paths) {
    constexpr double kComeToRestSeconds = 0.5;
    for (const std::string& path : paths) {
        driver.Until(path);
        driver.Wait(kComeToRestSeconds);
        driver.Tap(path);
    }
}

void LogInWith(Driver& driver, const std::string& accountPatch, double settleSeconds) {
    driver.application().sandbox()->PatchAccount(accountPatch);
    // Comes after the patch, so that the log-in fetches the changed account.
    reward::controller().SendLoginMsg();
    driver.Wait(settleSeconds);
}

Step Open(std::string windowName) {
    return [=](Driver&) { framework::UI().OpenUI(windowName); };
}

Step Press(Step first, std::vector<std::string> paths) {
    // Copies both arguments, because the step runs after this call has returned.
    return [=](Driver& driver) {
        first(driver);
        PressInTurn(driver, paths);
    };
}

}  // namespace app
