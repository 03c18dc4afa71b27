#include "app/showcase/strategy_c_showcases.h"

#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace app {

namespace {

using Step = std::function<void(Driver&)>;

// A few days in, with both wheels unlocked and a ten-draw waiting on each.
void PlayAWhile(Driver& driver) {
    driver.application().sandbox()->PatchAccount(R"({"currentMoney": 12.68, "playerLevel": 9,
        "totalPassCount": 8, "totalUseSingleACount": 11, "singleASurplusCount": 10, "singleACurrentMoney": 23.5,
        "totalUseSingleBCount": 11, "singleBSurplusCount": 15, "singleBCurLuckyStar": 36})");
    reward::controller().SendLoginMsg();
    driver.Wait(1);
}

Step Press(std::vector<std::string> paths) {
    return [paths](Driver& driver) {
        PlayAWhile(driver);
        for (const std::string& path : paths) {
            driver.Tap(path);
            driver.Wait(0.4);
        }
    };
}

void EarnChances(Driver& driver) {
    PlayAWhile(driver);
    reward::Hooks().showImageTips(reward::Red3ImageTipType::Get88Chance);
    reward::Hooks().showImageTips(reward::Red3ImageTipType::Get100Chance);
    reward::GlobalRedPacketManager::guideEvent->BroadCastEvent(reward::GuideType::Red3CountDown);
}

void ClaimCountdownPacket(Driver& driver) {
    PlayAWhile(driver);
    driver.Wait(30);
    driver.Tap("Red3CountDownRedPlane/mainBtn");
}

void DrawOnce(Driver& driver) {
    framework::UI().OpenUI("Red3Get100Window");
    driver.Wait(0.5);
    driver.Tap("Red3Get100Window/startBtn");
}

void PlaySlotMachine(Driver& driver) {
    framework::UI().OpenUI("Red3TigerWheelWindow");
    driver.Wait(0.5);
    driver.Tap("Red3TigerWheelWindow/startBtn");
}

}  // namespace

void AddStrategyCShowcases(Showcases& all) {
    all.insert(all.end(), {{"Red3AutoWindow", "C", EarnChances, 1},
                           {"Red3AutoWindow-new", "C", [](Driver&) {}},
                           {"Red3Get88Window", "C", Press({"Red388IconPlane/mainBtn"})},
                           {"Red3Get100Window", "C", Press({"Red3100IconPlane/mainBtn"})},
                           {"Red3GetTenRewardWindow", "C",
                            Press({"Red388IconPlane/mainBtn", "Red3Get88Window/startBtn"}), 9},
                           {"Red3GetTenRewardWindow-single", "C", DrawOnce, 8},
                           {"Red3TigerWheelWindow-spin", "C", PlaySlotMachine, 2.5},
                           {"Red3GetRedPacketRewardWindow", "C", Press({"Red3AutoWindow/gamePassBtn"}), 3.2},
                           {"Red3GetRedPacketRewardWindow-native", "C", ClaimCountdownPacket, 3.6}});
}

}  // namespace app
