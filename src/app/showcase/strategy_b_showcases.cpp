#include "app/showcase/strategy_b_showcases.h"

#include "reward/core/core.h"

namespace app {

namespace {

using Step = std::function<void(Driver&)>;

// A few days in, with every entry on show and a cash draw waiting.
void PlayAWhile(Driver& driver) {
    driver.application().sandbox()->PatchAccount(R"({"currentMoney": 12.68,
        "totalPassCount": 2, "todayPassCount": 2, "needPassForExchangeCash": 1, "cumulateClock": 3,
        "cumulateSignCount": 3, "hadBubbleRed": true, "hadBoxRed": true})");
    driver.Tap("Red2AutoWindow/gamePassBtn");
    driver.Until("Red2GetCashRewardWindow/textCloseBtn");
    driver.Tap("Red2GetCashRewardWindow/textCloseBtn");
    driver.Wait(3);
    framework::UI().CloseUI("Red2FirstRewardWindow");
    driver.Wait(0.5);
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

void SpinCashDraw(Driver& driver) {
    PlayAWhile(driver);
    framework::UI().OpenUI("Red2ChanceLotteryWindow");
    driver.Wait(0.5);
    driver.Tap("Red2ChanceLotteryWindow/startBtn");
}

void WaitForRain(Driver& driver) {
    reward::account().rainWaitTime = 98;
    reward::controller().InitRedRainData();
    Press({"Red2RedRainPlane/mainButton"})(driver);
}

}  // namespace

void AddStrategyBShowcases(Showcases& all) {
    const std::string openBox = "Red2OpenBoxWindow/openBtn";
    all.insert(
        all.end(),
        {{"Red2AutoWindow", "B", PlayAWhile},
         {"Red2AutoWindow-new", "B", [](Driver&) {}},
         {"Red2AutoWindow-rain", "B", Press({"Red2RedRainPlane/mainButton"}), 2},
         {"Red2AutoWindow-packets", "B", Press({"Red2OpenPacketPlane/mainBtn"}), 60},
         {"Red2WalletWindow", "B", Press({"Red2AutoWindow/cashBtn"})},
         {"Red2ChanceLotteryWindow", "B", SpinCashDraw},
         {"Red2LotteryWindow", "B", Press({"Red2LotteryPlane/mainBtn"})},
         {"Red2OpenBoxWindow", "B", Press({"Red2AutoWindow/boxBubble/clickBtn", openBox, openBox, openBox}),
          0},
         {"Red2SignWindow", "B", Press({"Red2SignPlane/mainBtn", "Red2SignWindow/signSuccessCloseBtn"})},
         {"Red2SignWindow-again", "B",
          Press({"Red2SignPlane/mainBtn", "Red2SignWindow/signSuccessCloseBtn", "Red2SignWindow/backBtn",
                 "Red2SignPlane/mainBtn"})},
         {"Red2SignWindow-success", "B", Press({"Red2SignPlane/mainBtn"})},
         {"Red2TaskWindow", "B", Press({"Red2TaskIconPlane/mainBtn"})},
         {"Red2TaskWindow-daily", "B", Press({"Red2TaskIconPlane/mainBtn", "Red2TaskWindow/task2Btn"})},
         {"RedRainCountWindow", "B", WaitForRain}});
}

}  // namespace app
