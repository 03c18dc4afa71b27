/*
 * Lists the window states of sample D. All but the -new entry first run PlayAWhileInD, which logs
 * in with a patched account and closes the sign-in window, and then follow the buttons that lead
 * to their window.
 */
#include "app/showcase/strategy_d_showcases.h"

#include "app/showcase/steps.h"
#include "reward/core/core.h"

namespace app {

namespace {

// A few days in, with the wheel unlocked and the first withdrawals within reach.
void PlayAWhileInD(Driver& driver) {
    // The list of ids is itself a string inside the JSON, hence its own quotes.
    LogInWith(driver, R"({"currentMoney": 12.68, "totalPassCount": 6,
        "cumulateSignCount": 3, "sevenDaySignCount": 3, "welfareLevel": 4, "welfareExp": 120,
        "cashedIdList": "[7]"})",
              6);
    // Closed after the 6 seconds of the log-in, so that it does not cover the buttons pressed
    // next.
    framework::UI().CloseUI("Red4SignWindow");
    driver.Wait(5);
}

void PassWithoutPacket(Driver& driver) {
    PlayAWhileInD(driver);
    // Reports the pass to the controller directly. The pass button leads to Red4LuckPacketWindow
    // instead, as the entries below show.
    reward::controller().SendGamePass(2, 2);
}

}  // namespace

void AddStrategyDShowcases(Showcases& all) {
    const std::string pass = "RedPaceketExample/gamePassBtn", welfare = "Red4FuLiModel/mainBtn";
    all.insert(
        all.end(),
        {{"Red4AutoWindow", "D", PlayAWhileInD},
         {"Red4AutoWindow-new", "D", Stay},
         {"Red4SignWindow", "D", Press(PlayAWhileInD, {"Red4SignModel/mainBtn"})},
         {"Red4FuLiWindow", "D", Press(PlayAWhileInD, {welfare})},
         {"Red4FuliRewardWindow", "D", Press(PlayAWhileInD, {welfare, "Red4FuLiWindow/getOneBtn"}), 4},
         {"Red4LuckPacketWindow", "D", Press(PlayAWhileInD, {pass})},
         {"Red4GetCashRewardWindow", "D", Press(PlayAWhileInD, {pass, "Red4LuckPacketWindow/openBtn"})},
         {"Red4GetCashRewardWindow-multiply", "D", PassWithoutPacket, 3}});
}

}  // namespace app
