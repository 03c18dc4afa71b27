#include "app/showcase/strategy_d_showcases.h"

#include "reward/core/core.h"

namespace app {

namespace {

using Step = std::function<void(Driver&)>;

// A few days in, with the wheel unlocked and the first withdrawals within reach.
void PlayAWhile(Driver& driver) {
    driver.application().sandbox()->PatchAccount(R"({"currentMoney": 12.68, "totalPassCount": 6,
        "cumulateSignCount": 3, "sevenDaySignCount": 3, "welfareLevel": 4, "welfareExp": 120,
        "cashedIdList": "[7]"})");
    reward::controller().SendLoginMsg();
    driver.Wait(6);
    framework::UI().CloseUI("Red4SignWindow");
    driver.Wait(5);
}

Step Press(std::vector<std::string> paths) {
    return [paths](Driver& driver) {
        PlayAWhile(driver);
        for (const std::string& path : paths) {
            driver.Tap(path);
            driver.Wait(0.5);
        }
    };
}

void PassWithoutPacket(Driver& driver) {
    PlayAWhile(driver);
    reward::controller().SendGamePass(2, 2);
}

}  // namespace

void AddStrategyDShowcases(Showcases& all) {
    const std::string pass = "RedPaceketExample/gamePassBtn", welfare = "Red4FuLiModel/mainBtn";
    all.insert(all.end(), {{"Red4AutoWindow", "D", PlayAWhile},
                           {"Red4AutoWindow-new", "D", [](Driver&) {}},
                           {"Red4SignWindow", "D", Press({"Red4SignModel/mainBtn"})},
                           {"Red4FuLiWindow", "D", Press({welfare})},
                           {"Red4FuliRewardWindow", "D", Press({welfare, "Red4FuLiWindow/getOneBtn"}), 4},
                           {"Red4LuckPacketWindow", "D", Press({pass})},
                           {"Red4GetCashRewardWindow", "D", Press({pass, "Red4LuckPacketWindow/openBtn"})},
                           {"Red4GetCashRewardWindow-multiply", "D", PassWithoutPacket, 3}});
}

}  // namespace app
