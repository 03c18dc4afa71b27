/*
 * Lists the window states of sample C. Entries that depend on progress start with PlayAWhileInC,
 * which logs in again with a patched account; others open their window directly on the untouched
 * account. The settle times differ because several entries look at the end of an animation or a
 * draw and others in the middle of one.
 */
#include "app/showcase/strategy_c_showcases.h"

#include "app/showcase/steps.h"
#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace app {

namespace {

// A few days in, with both wheels unlocked and a ten-draw waiting on each.
void PlayAWhileInC(Driver& driver) {
    // Waits 1 second after the log-in, before the caller goes on.
    LogInWith(driver, R"({"currentMoney": 12.68, "playerLevel": 9,
        "totalPassCount": 8, "totalUseSingleACount": 11, "singleASurplusCount": 10, "singleACurrentMoney": 23.5,
        "totalUseSingleBCount": 11, "singleBSurplusCount": 15, "singleBCurLuckyStar": 36})",
              1);
}

// Brings up both chance tips and the countdown guide by calling the hooks and the event directly,
// so no level has to be played for them. The entry waits just 1 second before the look.
void EarnChances(Driver& driver) {
    PlayAWhileInC(driver);
    reward::Hooks().showImageTips(reward::Red3ImageTipType::Get88Chance);
    reward::Hooks().showImageTips(reward::Red3ImageTipType::Get100Chance);
    reward::GlobalRedPacketManager::guideEvent->BroadCastEvent(reward::GuideType::Red3CountDown);
}

void ClaimCountdownPacket(Driver& driver) {
    PlayAWhileInC(driver);
    // Gives the countdown 30 seconds before its button is tapped. Tap is used alone here, without
    // the wait for the path that PressInTurn makes.
    driver.Wait(30);
    driver.Tap("Red3CountDownRedPlane/mainBtn");
}

}  // namespace

void AddStrategyCShowcases(Showcases& all) {
    // The two ten-reward entries differ in more than the window: the first goes through the icon
    // on the patched account, while -single opens Red3Get100Window without any patch.
    all.insert(all.end(), {{"Red3AutoWindow", "C", EarnChances, 1},
                           {"Red3AutoWindow-new", "C", Stay},
                           {"Red3Get88Window", "C", Press(PlayAWhileInC, {"Red388IconPlane/mainBtn"})},
                           {"Red3Get100Window", "C", Press(PlayAWhileInC, {"Red3100IconPlane/mainBtn"})},
                           {"Red3GetTenRewardWindow", "C",
                            Press(PlayAWhileInC, {"Red388IconPlane/mainBtn", "Red3Get88Window/startBtn"}), 9},
                           {"Red3GetTenRewardWindow-single", "C",
                            Press(Open("Red3Get100Window"), {"Red3Get100Window/startBtn"}), 8},
                           {"Red3TigerWheelWindow-spin", "C",
                            Press(Open("Red3TigerWheelWindow"), {"Red3TigerWheelWindow/startBtn"}), 2.5},
                           {"Red3GetRedPacketRewardWindow", "C",
                            Press(PlayAWhileInC, {"Red3AutoWindow/gamePassBtn"}), 3.6},
                           {"Red3GetRedPacketRewardWindow-native", "C", ClaimCountdownPacket, 3.6}});
}

}  // namespace app
