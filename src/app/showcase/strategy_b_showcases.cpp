/*
 * Lists the window states of sample B. Most entries run PlayAWhileInB first, which patches the
 * account, passes a level and clears the reward windows away, and then press their way from the
 * main window to the one they show. The rain and the cash draw need a little more and have steps
 * of their own.
 */
#include "app/showcase/strategy_b_showcases.h"

#include "app/showcase/steps.h"
#include "reward/core/core.h"

namespace app {

namespace {

// A few days in, with every entry on show and a cash draw waiting.
void PlayAWhileInB(Driver& driver) {
    // The account must be patched before the pass button below is pressed, so that the pass is
    // counted on top of these values.
    driver.application().sandbox()->PatchAccount(R"({"currentMoney": 12.68,
        "totalPassCount": 2, "todayPassCount": 2, "needPassForExchangeCash": 1, "cumulateClock": 3,
        "cumulateSignCount": 3, "hadBubbleRed": true, "hadBoxRed": true})");
    PressInTurn(driver, {"Red2AutoWindow/gamePassBtn", "Red2GetCashRewardWindow/textCloseBtn"});
    driver.Wait(3);
    // Waits first, then closes this window by name, so that it does not lie over the buttons that
    // the entries press next.
    framework::UI().CloseUI("Red2FirstRewardWindow");
    driver.Wait(0.5);
}

void SpinCashDraw(Driver& driver) {
    PlayAWhileInB(driver);
    // Opened directly instead of through an icon; the press then starts the draw.
    framework::UI().OpenUI("Red2ChanceLotteryWindow");
    PressInTurn(driver, {"Red2ChanceLotteryWindow/startBtn"});
}

void WaitForRain(Driver& driver) {
    // The wait time is set before the rain data is set up and before any button is pressed. This
    // sets the entry apart from Red2AutoWindow-rain, which presses the same button without it.
    reward::account().rainWaitTime = 98;
    reward::controller().InitRedRainData();
    // Press only builds a step, so it is called here with the driver to run it at once.
    Press(PlayAWhileInB, {"Red2RedRainPlane/mainButton"})(driver);
}

}  // namespace

void AddStrategyBShowcases(Showcases& all) {
    // Pressed three times in the box entry. PressInTurn waits for the button before each press,
    // and the settle time of 0 gives the look right after the last one.
    const std::string openBox = "Red2OpenBoxWindow/openBtn";
    // The three sign-in entries share one path: -success stops at the first pane, the plain one
    // closes it, and -again goes back and enters a second time.
    all.insert(all.end(),
               {{"Red2AutoWindow", "B", PlayAWhileInB},
                {"Red2AutoWindow-new", "B", Stay},
                {"Red2AutoWindow-rain", "B", Press(PlayAWhileInB, {"Red2RedRainPlane/mainButton"}), 2},
                {"Red2AutoWindow-packets", "B", Press(PlayAWhileInB, {"Red2OpenPacketPlane/mainBtn"}), 60},
                {"Red2WalletWindow", "B", Press(PlayAWhileInB, {"Red2AutoWindow/cashBtn"})},
                {"Red2ChanceLotteryWindow", "B", SpinCashDraw},
                {"Red2LotteryWindow", "B", Press(PlayAWhileInB, {"Red2LotteryPlane/mainBtn"})},
                {"Red2OpenBoxWindow", "B",
                 Press(PlayAWhileInB, {"Red2AutoWindow/boxBubble/clickBtn", openBox, openBox, openBox}), 0},
                {"Red2SignWindow", "B",
                 Press(PlayAWhileInB, {"Red2SignPlane/mainBtn", "Red2SignWindow/signSuccessCloseBtn"})},
                {"Red2SignWindow-again", "B",
                 Press(PlayAWhileInB, {"Red2SignPlane/mainBtn", "Red2SignWindow/signSuccessCloseBtn",
                                       "Red2SignWindow/backBtn", "Red2SignPlane/mainBtn"})},
                {"Red2SignWindow-success", "B", Press(PlayAWhileInB, {"Red2SignPlane/mainBtn"})},
                {"Red2TaskWindow", "B", Press(PlayAWhileInB, {"Red2TaskIconPlane/mainBtn"})},
                {"Red2TaskWindow-daily", "B",
                 Press(PlayAWhileInB, {"Red2TaskIconPlane/mainBtn", "Red2TaskWindow/task2Btn"})},
                {"RedRainCountWindow", "B", WaitForRain}});
}

}  // namespace app
