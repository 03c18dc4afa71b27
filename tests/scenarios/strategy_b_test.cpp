// Strategy B on the sample host, played through real presses against the sandbox.

#include <cmath>

#include "engine/scene/scene.h"
#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "reward/windows_ab/strategy_b/chance_lottery_window.h"
#include "support/game_test.h"
#include "support/withdrawal.h"

namespace reward {
namespace {

using sandbox::Repeat;
using testing::HasSubstr;

constexpr const char* kRewardWindow = "Red2GetCashRewardWindow";
constexpr const char* kRainButton = "Red2RedRainPlane/mainButton";

// Runs sample B with a patched account and table. Start must come first in a test; after it, Press
// and Collect drive the windows, while account(), UI() and controller() reach into the running
// client where a press cannot.
class StrategyBTest : public support::GameTest {
protected:
    // By default the player has passed a level, so that every entry is on show.
    void Start(const std::string& accountPatch = "{}", const std::string& tablePatch = "{}") {
        // The sample is chosen before Prepare and the patches go in before Launch. The caller's
        // account patch follows the default one, so {"totalPassCount": 0} overrides the 1 set
        // here.
        options.sample = "B";
        Prepare();
        sandbox().PatchAccount(R"({"totalPassCount": 1})");
        sandbox().PatchAccount(accountPatch);
        sandbox().PatchTable("strategy_b", tablePatch);
        Launch();
        Press("Red2GoalTipWindow/closeBtn");
    }
    // Waits for the widget, lets it settle for 0.3 s, and clears adverts before the tap, since one
    // lying on top would take it. An advert raised by the tap itself is left to the next call.
    void Press(const std::string& path) {
        drive().Until(path);
        drive().Wait(0.3);
        support::WatchAnyAdverts(drive());
        drive().Tap(path);
        drive().Wait(0.3);
    }
    // Closes the reward window, and returns the prize that it showed.
    std::string Collect(const std::string& closeButton = "imageCloseBtn") {
        // The prize has to be read before the press, because closing takes the text away. The 4 s
        // afterwards let the shown balance catch up, so ExpectBalance can follow directly.
        drive().Until(kRewardWindow);
        const std::string prize = drive().Text("Red2GetCashRewardWindow/rewardNum");
        Press("Red2GetCashRewardWindow/" + closeButton);
        drive().Wait(4);
        return prize;
    }
    void ExpectBalance(double yuan) {
        // The server counts in ten-thousandths of a yuan, so 0.36 is 3600 there; rounding absorbs
        // the error of the double product. The label is checked too, which catches a client that
        // drifts from the server.
        EXPECT_EQ(sandbox().balance(), std::llround(yuan * 10000));
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), fmt::format("{:.2f}元", yuan));
    }
    void OpenCashDraw() {
        Press("Red2TaskPlane/redPacketBtn");
        Press("Red2WithdrawWindow/lotteryBtn");
    }
    // Taps every 0.05 s until one more request has gone out. Comparing with the count at entry
    // lets it be called again after a failed request; it does not wait for the reply.
    void HammerBox() {
        const size_t before = Sent("bubble/red");
        while (Sent("bubble/red") == before) {
            drive().Tap("Red2OpenBoxWindow/openBtn");
            drive().Wait(0.05);
        }
    }
    // Joins the captions of the lit cells in child order: an empty string means none is lit, and
    // "c" means that cell and no other, as a second lit cell would lengthen it.
    std::string LitCells() {
        std::string lit;
        for (const auto* cell :
             drive().Get("Red2ChanceLotteryWindow").GetAllInChildren<Red2ChanceLotteryItem>()) {
            if (cell->choseImg->activeSelf()) lit += cell->moneyNum->text();
        }
        return lit;
    }
    // The pointer sits at the top of the wheel, so the caption highest on the screen is the one it
    // points at, however far the wheel has turned.
    std::string SectorUnderThePointer() {
        const auto captions = drive().Get("Red2LotteryWindow/lotteryList").GetAllInChildren<Text>();
        return std::ranges::max(captions, {}, [](Text* text) { return text->node().worldPosition().y; })
            ->text();
    }
    // Moves the clock forward, never back, and keeps the minutes: from 22 to 13 is (13 - 22 + 24)
    // % 24 = 15 hours, and the current hour adds 0.
    void SetLocalHour(int hour) {
        rt().clock().SetNowMillis(rt().clock().NowMillis() +
                                  int64_t{(hour - LocalHour() + 24) % 24} * 3'600'000);
    }
    // Reads the label directly and does not wait or check that the toast is still on show.
    std::string Toast() { return RedPacketTipsManager::Instance()->_tips->text(); }
    size_t Sent(const std::string& path) { return sandbox().requests(path).size(); }
    // Asks the window manager, so this tells whether a window exists, not whether it can be seen.
    bool IsOpen(const std::string& window) { return UI().GetUI(window) != nullptr; }
    int FallingPackets() { return drive().Get("Red2RedRainPlane/redRainParent").childCount(); }
};

TEST_F(StrategyBTest, ANewPlayerEarnsByPassingLevelsAndWithdraws) {
    // The prize per pass is pinned to 0.12, so three passes make 0.36. The account starts with no
    // passes, which is the state that hides the entries.
    Start(R"({"totalPassCount": 0})", R"({"rules": {"passes": [{"yuan": [0.12, 0.12]}]}})");
    for (const char* entry : {"Red2SignPlane", "Red2RedRainPlane", "Red2LotteryPlane"})
        EXPECT_FALSE(drive().IsVisible(entry)) << entry;

    Press("Red2AutoWindow/gamePassBtn");
    Press("Red2FirstRewardWindow/confirmBtn");
    for (const char* entry : {"Red2SignPlane", "Red2RedRainPlane", "Red2LotteryPlane"})
        EXPECT_TRUE(drive().IsVisible(entry)) << entry;
    EXPECT_EQ(drive().Text("Red2TaskPlane/progressText"), "1/3");
    EXPECT_EQ(drive().Text("Red2CashProgressPlane/cashProgressDesc"), "距离下次提现机会,还差2首歌");

    for (int i = 0; i < 2; ++i) {
        Press("RedPaceketExample/gamePassBtn");
        EXPECT_EQ(Collect("textCloseBtn"), "+0.12元");
    }
    ExpectBalance(0.36);
    EXPECT_TRUE(drive().IsVisible("Red2TaskPlane/canCashTipsIcon"));

    Press("Red2AutoWindow/cashBtn");
    EXPECT_EQ(drive().Text("Red2WalletWindow/balanceText"), "￥0.36");
    Press("Red2WalletWindow/cashBtn");
    drive().Until("Red2WithdrawWindow");
    // The withdrawal takes 0.30 of the 0.36, which leaves the 0.06 checked below.
    EXPECT_THAT(support::Withdraw(drive()), HasSubstr("提现成功"));
    drive().Wait(3);
    ExpectBalance(0.06);
}

// The bar's step comes only with the log-in, so it must still be the server's after a draw has been earned.
TEST_F(StrategyBTest, TheCashProgressBarFollowsTheServerPastADraw) {
    Start(R"({"totalPassCount": 0})", R"({"rules": {"passes": [{"yuan": [0.12, 0.12]}]}})");
    Press("Red2AutoWindow/gamePassBtn");
    Press("Red2FirstRewardWindow/confirmBtn");
    for (int pass = 2; pass <= 6; ++pass) {
        Press("RedPaceketExample/gamePassBtn");
        Collect("textCloseBtn");
        // Read afresh after each pass, because the server moves its own figures. With a step of 3
        // and 2 passes missing the bar must stand at (3 - 2) / 3.
        const engine::Json server = engine::Json::Parse(sandbox().account());
        const double step = server["exchangeTimeCashPassNum"].AsDouble();
        const double missing = server["needPassForExchangeCash"].AsDouble();
        EXPECT_FLOAT_EQ(
            drive().Get("Red2CashProgressPlane/cashProgressValue").Get<engine::Image>()->fillAmount,
            (step - missing) / step)
            << "after pass " << pass;
    }
}

TEST_F(StrategyBTest, TheWalletOpensAtTheStreakAndARefreshKeepsItsLength) {
    Start(R"({"cumulateClock": 10, "todayPassCount": 2})");
    Press("Red2AutoWindow/cashBtn");
    // The length is kept and compared after RefreshAllData, which would expose a refresh that adds
    // rows to the old ones instead of replacing them.
    const float length = drive().Get("Red2WalletWindow/goalList").size().x;
    EXPECT_EQ(length, 50 * 120);
    UI().RefreshAllData();
    drive().Wait(0.5);
    EXPECT_EQ(drive().Get("Red2WalletWindow/goalList").size().x, length);

    EXPECT_EQ(drive().Text("Red2WalletWindow/clockTips"), "今日未打卡,您已连续打卡10天");
    // Rows count from 0, so row 4 is day 5 and row 10 is day 11. The list opens scrolled so that
    // row 3 is out of sight, finished days have no bar, and today's stands at 2 of 5 passes, or
    // 0.4.
    EXPECT_FALSE(drive().IsVisible("Red2WalletWindow/goalList/3"));
    EXPECT_EQ(drive().Text("Red2WalletWindow/goalList/4/dayText"), "打卡5天");
    EXPECT_FALSE(drive().IsVisible("Red2WalletWindow/goalList/9/progressValue"));
    EXPECT_EQ(drive().Text("Red2WalletWindow/goalList/10/dayText"), "11天");
    EXPECT_FLOAT_EQ(drive().Get("Red2WalletWindow/goalList/10/progressValue").Get<Image>()->fillAmount, 0.4f);
}

TEST_F(StrategyBTest, TheChancePanelClimbsTheLadderAndRepeatsItsLastStep) {
    Start(
        "{}",
        R"({"pages": {"cashChance": [{"needPassCount": 5}, {"needPassCount": 10}, {"needPassCount": 20}]}})");
    // The goal adds up the steps and repeats the last: after 4 draws it is 5 + 10 + 20 + 20 + 20 =
    // 75, so 60 passes leave 15. While a draw is waiting, the goal already reached is shown as
    // full. INT_MAX draws give 15 + 20 * 2147483646 = 42949672935, beyond 32 bits.
    const struct {
        int passes, draws, waitingSeconds;
        const char *progress, *desc;
    } cases[] = {{3, 0, 0, "3/5", "再猜对2首歌,即可提现哦"},
                 {60, 4, 0, "60/75", "再猜对15首歌,再次提现哦"},
                 {6, 1, 30, "5/5", "恭喜你获得提现机会，快去提现吧"},
                 {0, 0, 30, "0/0", "恭喜你获得提现机会，快去提现吧"},
                 {0, INT_MAX, 0, "0/42949672935", "再猜对42949672935首歌,再次提现哦"}};
    for (const auto& each : cases) {
        account().totalPassCount = each.passes;
        account().totalCashDrawCount = each.draws;
        account().surplusCashDrawTime = each.waitingSeconds;
        // The fields were changed behind the client's back; this event is what makes the panel
        // read them again.
        GlobalRedPacketManager::GamePassCountChangeEvent->BroadCastEvent();
        EXPECT_EQ(drive().Text("Red2TaskPlane/progressText"), each.progress);
        EXPECT_EQ(drive().Text("Red2TaskPlane/mainDesc"), each.desc);
    }
    Press("Red2CashProgressPlane/lotteryExplainBtn");
    EXPECT_THAT(drive().Text("Red2CashLotteryExplainWindow/explainDesc"), HasSubstr("活动规则"));
}

TEST_F(StrategyBTest, TheCashDrawStopsOnTheServersCellAndPaysOnce) {
    // Only the third cell has weight, so the server must pick "c" for 0.2 yuan, and the draw time
    // still left makes a draw available.
    Start(R"({"surplusCashDrawTime": 600})", R"({"pages": {"cashDrawPage": [
        {"desc": "a", "weight": 0}, {"desc": "b", "weight": 0},
        {"desc": "c", "bonusType": 1, "bonusNum": 0.2, "weight": 1}]}})");
    OpenCashDraw();
    EXPECT_EQ(LitCells(), "");
    drive().Tap("Red2ChanceLotteryWindow/startBtn");
    // The second start and the back button both fall into the running draw and must be ignored;
    // the single cashdraw request counted below confirms it.
    Press("Red2ChanceLotteryWindow/startBtn");
    Press("Red2ChanceLotteryWindow/backBtn");
    EXPECT_EQ(account().currentMoney, 0) << "the balance gave the prize away";

    // Held weakly, as the window may be gone when the balance changes. The handler tests it first,
    // because LitCells looks the window up by name.
    const Weak<Node> winner =
        drive().Get("Red2ChanceLotteryWindow").GetAllInChildren<Red2ChanceLotteryItem>()[2]->choseImg;
    bool stoppedOnWinner = false;
    GCNewLogin::currMoneyChange->AddEventHandler(rt(),
                                                 [&] { stoppedOnWinner |= winner && LitCells() == "c"; });
    drive().Until("Red2OtherRewardWindow");
    EXPECT_TRUE(stoppedOnWinner);
    EXPECT_THAT(drive().Text("Red2OtherRewardWindow/contentDesc"), HasSubstr("获得现金奖励0.20元"));
    Press("Red2OtherRewardWindow/confirmBtn");
    drive().Wait(2);
    EXPECT_EQ(Sent("cashdraw"), 1u);
    EXPECT_FALSE(drive().IsVisible("Red2WithdrawWindow/lotteryBtn"));
    ExpectBalance(0.2);
}

TEST_F(StrategyBTest, ACashDrawOffTheWheelStillGrantsItsWithdrawalChance) {
    Start(R"({"surplusCashDrawTime": 600})");
    OpenCashDraw();
    // Area -3 names no cell of the wheel. The chance for 50 yuan over 60 s must be granted all the
    // same, because it comes with the reply and not from the cell.
    sandbox().Reply("cashdraw", R"({"result": true, "areaId": -3, "bonusType": 2,
                                    "cashChanceData": {"surplusTime": 60, "count": 50}})");
    Press("Red2ChanceLotteryWindow/startBtn");
    drive().Until("Red2OtherRewardWindow");
    EXPECT_THAT(drive().Text("Red2OtherRewardWindow/contentDesc"), HasSubstr("获得50.00元的提现机会!"));
    EXPECT_NEAR(controller().cashChanceData.remainSeconds, 60, 1);

    Press("Red2OtherRewardWindow/confirmBtn");
    drive().Until("Red2WithdrawWindow/chanceBtn");
    EXPECT_THAT(drive().Text("Red2WithdrawWindow/cashChanceDesc"), HasSubstr("可提现50.00元，"));
    EXPECT_FALSE(drive().IsVisible("Red2WithdrawWindow/lotteryPlane"));
    Press("Red2WithdrawWindow/chanceBtn");
    // The chance permits 50 yuan but the account holds nothing, so the press ends in a notice.
    // After 60 s more the chance has run out and its plane goes.
    EXPECT_THAT(support::ConfirmNotice(drive()), HasSubstr("您的余额不足"));
    drive().Wait(60);
    EXPECT_FALSE(drive().IsVisible("Red2WithdrawWindow/chancePlane"));
}

TEST_F(StrategyBTest, AWheelStaysOpenWhileItsDrawIsAskedForAndWorksAgainAfterAFailure) {
    Start(R"({"surplusCashDrawTime": 600})");
    const struct {
        std::string window, start, close, path;
    } wheels[] = {{"Red2LotteryWindow", "/playBtn", "/closeBtn", "drawtrigger"},
                  {"Red2ChanceLotteryWindow", "/startBtn", "/backBtn", "cashdraw"}};
    for (const auto& [window, start, close, path] : wheels) {
        SCOPED_TRACE(window);
        UI().OpenUI(window);
        // While the reply is held back the close button must do nothing, otherwise the draw would
        // lose its window.
        sandbox().Stall(path);
        Press(window + start);
        Press(window + close);
        EXPECT_TRUE(IsOpen(window));
        drive().Until("the request", [&] { return Sent(path) == 1; });

        sandbox().ClearFaults();
        sandbox().Refuse(path);
        Press(window + start);
        drive().Wait(0.5);
        // A second request shows that the wheel took a new start after the stalled draw. Closing
        // right afterwards shows that a refusal releases the window too.
        EXPECT_EQ(Sent(path), 2u);
        Press(window + close);
        EXPECT_FALSE(IsOpen(window));
    }
    ExpectBalance(0);
}

TEST_F(StrategyBTest, APrizeReachesTheAccountWhenTheHostClosesItsWindowFirst) {
    Start(R"({"surplusCashDrawTime": 600})");
    double balance = 0;
    // Closes through UI(), which does not ask the window, unlike its own button. The tap goes
    // straight to the Button, so with 0 s nothing is waited for between start and close. Each call
    // expects exactly one yuan more.
    const auto closeAfter = [&](const std::string& window, const std::string& button, double seconds) {
        UI().OpenUI(window);
        drive().Wait(0.5);
        drive().Get(window + button).Get<Button>()->OnTap({});
        drive().Wait(seconds);
        UI().CloseUI(window);
        drive().Wait(6);
        EXPECT_DOUBLE_EQ(account().currentMoney, ++balance) << window << " after " << seconds;
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), fmt::format("{:.2f}元", balance)) << window;
    };
    // 0 s closes before the reply has been handled, 2 s while the wheel is turning. Here
    // currentMoney is the new total and so must grow with each round, whereas redMoney further
    // down is the prize itself.
    for (const double seconds : {0., 2.}) {
        sandbox().Reply("cashdraw", fmt::format(R"({{"result": true, "bonusType": 1, "currentMoney": {}}})",
                                                balance + 1));
        closeAfter("Red2ChanceLotteryWindow", "/startBtn", seconds);
    }
    sandbox().Reply("drawtrigger", R"({"areaId": 1, "redMoney": 1})");
    closeAfter("Red2LotteryWindow", "/playBtn", 2);
}

TEST_F(StrategyBTest, TheLotteryTurnsTheServersSectorUnderThePointer) {
    Start();
    Press("Red2LotteryPlane/mainBtn");
    // Ids off the wheel must still stop on a sector: 0 and INT_MIN both end on 0.02元, 99 on 0.08元.
    // Each reply leaves 9 draws, so the next round can start.
    for (const auto& [areaId, caption] :
         {std::pair{2, "5元"}, {7, "0.2元"}, {0, "0.02元"}, {99, "0.08元"}, {INT_MIN, "0.02元"}}) {
        sandbox().Reply("drawtrigger", fmt::format(R"({{"areaId": {}, "surplusDrawNum": 9}})", areaId));
        Press("Red2LotteryWindow/playBtn");
        Collect();
        EXPECT_EQ(SectorUnderThePointer(), caption) << areaId;
    }
}

TEST_F(StrategyBTest, TheLastLotteryDrawPaysAndThenThePlayerIsTold) {
    Start(R"({"surplusDrawNum": 1})",
          R"({"pages": {"newDrawPage": [{"bonusNum": 0.5, "desc": "x", "weight": 1}]}})");
    Press("Red2LotteryPlane/mainBtn");
    Press("Red2LotteryWindow/playBtn");
    EXPECT_EQ(Collect(), "+0.50元");
    ExpectBalance(0.5);
    EXPECT_EQ(drive().Text("Red2LotteryWindow/remainText"), "剩余抽奖次数:0/20");

    // With no draw left the press is answered by the client alone, which is why the request count
    // stays at 1.
    Press("Red2LotteryWindow/playBtn");
    drive().Until("Red2TipsWindow");
    EXPECT_EQ(drive().Text("Red2TipsWindow/tipsText"), "今日抽奖次数已用尽!");
    EXPECT_EQ(Sent("drawtrigger"), 1u);
}

TEST_F(StrategyBTest, TheRainPaysOnceAndThenCountsDown) {
    Start("{}", R"({"rules": {"rainYuan": [0.07, 0.07], "rainWaitSeconds": 20}})");
    Press(kRainButton);
    // The reply may be there long before the rain is over, so the prize window must not show yet;
    // Collect then waits for the end.
    drive().Wait(2.5);
    EXPECT_GE(FallingPackets(), 20);
    EXPECT_FALSE(IsOpen(kRewardWindow));
    EXPECT_EQ(Collect(), "+0.07元");
    EXPECT_EQ(FallingPackets(), 0);
    ExpectBalance(0.07);

    // During the 20 s pause the button opens the countdown instead of asking the server. Once the
    // pause is over that window goes by itself and the button offers a claim again.
    Press(kRainButton);
    EXPECT_TRUE(IsOpen("RedRainCountWindow"));
    drive().Wait(12);
    EXPECT_FALSE(IsOpen("RedRainCountWindow"));
    EXPECT_EQ(drive().Text("Red2RedRainPlane/buttonTips"), "点击领取");
    EXPECT_EQ(Sent("redrain"), 1u);
}

TEST_F(StrategyBTest, ARainWhoseRequestFailsShowsNoEarlierPrize) {
    Start("{}", R"({"rules": {"rainYuan": [0.07, 0.07], "rainWaitSeconds": 1}})");
    Press(kRainButton);
    drive().Wait(0.5);
    // The position is taken at the moment of the tap, because the packets keep moving.
    drive().TapAt(drive().Get("Red2RedRainPlane/redRainParent").Child(0)->ScreenRect().center());
    EXPECT_TRUE(IsOpen(kRewardWindow)) << "catching a packet ends the rain at once";
    Collect();

    // A prize of 0.07 was shown just before. The failed round must start no rain and must not show
    // that amount again; the final 0.14 stands for the two rounds that succeeded.
    sandbox().Fail("redrain", Repeat::Once);
    Press(kRainButton);
    EXPECT_EQ(FallingPackets(), 0);
    drive().Wait(6);
    EXPECT_FALSE(IsOpen(kRewardWindow));

    Press(kRainButton);
    Collect();
    ExpectBalance(0.14);
}

TEST_F(StrategyBTest, ARainThatEndsBeforeItsReplyWaitsForIt) {
    Start("{}", R"({"rules": {"rainYuan": [0.07, 0.07]}})");
    // Replies are handed out by the controller's frames, so this holds them back.
    controller().SetEnabled(false);
    Press(kRainButton);
    // Long enough for the rain to finish without a reply: no packets are left, and the window has
    // to wait until the controller runs again.
    drive().Wait(6);
    EXPECT_EQ(FallingPackets(), 0);
    EXPECT_FALSE(IsOpen(kRewardWindow));
    controller().SetEnabled(true);
    EXPECT_EQ(Collect(), "+0.07元");
}

TEST_F(StrategyBTest, TheBubbleAndTheBoxEachPayOnce) {
    Start(R"({"hadBubbleRed": true, "hadBoxRed": true})", R"({"rules": {"bubbleYuan": [0.04, 0.04]}})");
    const std::string packet = "Red2AutoWindow/packetBubble", box = "Red2AutoWindow/boxBubble";
    // The bubble is sampled once a second for ten seconds. An intersection equal to the click area
    // means that it lies wholly inside the packet's own rectangle.
    for (int second = 0; second < 10; ++second) {
        drive().Wait(1);
        const engine::Rect bubble = drive().Get(packet + "/clickBtn").ScreenRect();
        EXPECT_EQ(bubble.Intersect(drive().Get(packet).ScreenRect()), bubble);
    }
    Press(packet + "/clickBtn");
    EXPECT_EQ(Collect(), "+0.04元");

    Press(box + "/clickBtn");
    // Taps 0.8 s apart must never open the box. The one request counted below is the bubble's, as
    // both rewards share the path bubble/red.
    for (int slowTaps = 0; slowTaps < 20; ++slowTaps) {
        drive().Tap("Red2OpenBoxWindow/openBtn");
        drive().Wait(0.8);
    }
    EXPECT_EQ(Sent("bubble/red"), 1u);
    sandbox().Fail("bubble/red", Repeat::Once);
    // The first run ends in the failed request, so the box has to stay open for a second. Bubble
    // and box then make 0.04 + 0.04 = 0.08.
    HammerBox();
    HammerBox();
    EXPECT_EQ(Collect(), "+0.04元");
    ExpectBalance(0.08);
    EXPECT_FALSE(drive().IsVisible(packet) || drive().IsVisible(box) || IsOpen("Red2OpenBoxWindow"));
}

TEST_F(StrategyBTest, SigningInPaysOnceADayAndAnAdvertDoublesIt) {
    Start(R"({"cumulateSignCount": 3})");
    EXPECT_TRUE(drive().IsVisible("Red2SignPlane/guideHand"));
    Press("Red2SignPlane/mainBtn");
    EXPECT_EQ(drive().Text("Red2SignWindow/signRewardText"), "+0.25元");
    Press("Red2SignWindow/doubleSignBtn");
    drive().Wait(1);
    EXPECT_EQ(drive().Text("Red2SignWindow/signRewardText"), "+0.50元");
    EXPECT_FALSE(drive().IsVisible("Red2SignWindow/doubleSignBtn"));
    Press("Red2SignWindow/signSuccessCloseBtn");
    Press("Red2SignWindow/backBtn");

    // On the second visit the day is already signed: the streak went from 3 to 4, the success
    // plane and the hand are gone, and no further signtrigger is sent.
    Press("Red2SignPlane/mainBtn");
    EXPECT_EQ(drive().Text("Red2SignWindow/signProgressTips"), "已经连续签到4天");
    EXPECT_EQ(drive().Text("Red2SignWindow/signSevenTips"), "连续签到7天，可提现0.8元");
    EXPECT_FALSE(drive().IsVisible("Red2SignWindow/signSuccessPlane") ||
                 drive().IsVisible("Red2SignPlane/guideHand"));
    EXPECT_EQ(Sent("signtrigger"), 1u);
    ExpectBalance(0.5);
}

TEST_F(StrategyBTest, AMomentCanBeClaimedOnceAndOnlyInItsOwnHours) {
    Start();
    SetLocalHour(13);
    // The clock was moved from outside, so the plane needs some time to notice the new hour.
    drive().Wait(6);
    const auto slot = [this](int index) {
        return drive().Text(fmt::format("Red2TodaySignPlane/slot{}/timeText", index));
    };
    // At 13 o'clock the first slot has expired, the one from 12 can be claimed, and the one from
    // 18 is still to come, so pressing it brings just a toast.
    EXPECT_EQ(slot(1) + slot(2) + slot(3), "已过期12点领奖18点领奖");
    Press("Red2TodaySignPlane/slot3");
    EXPECT_EQ(Toast(), "时间未到");

    Press("Red2TodaySignPlane/getRewardBtn");
    EXPECT_EQ(Collect(), "+0.10元");
    ExpectBalance(0.1);
    EXPECT_EQ(slot(2), "已领取");
    EXPECT_FALSE(drive().IsVisible("Red2TodaySignPlane/getRewardBtn"));
    EXPECT_TRUE(drive().IsVisible("Red2TodaySignPlane/noCompleteImg"));
}

TEST_F(StrategyBTest, TasksPayOnceAndTheClaimableOnesComeFirst) {
    Start(R"({"todayPassCount": 3, "todayAdCount": 2})");
    Press("Red2TaskIconPlane/mainBtn");
    Press("Red2TaskWindow/task1List/getRewardBtn");
    EXPECT_EQ(Collect(), "+0.05元");
    EXPECT_FALSE(drive().IsVisible("Red2TaskWindow/task1List/getRewardBtn"));

    Press("Red2TaskWindow/task2Btn");
    Press("Red2TaskWindow/task2List/getRewardBtn");
    Collect();
    ExpectBalance(0.1);
    const auto title = [this](int row) {
        return drive().Text(fmt::format("Red2TaskWindow/task2List/title[{}]", row));
    };
    // After the claim the finished video task moves to the top, the unfinished one follows, and
    // the claimed one sinks to the end. The same button path therefore now claims the video task.
    EXPECT_EQ(title(0) + title(1) + title(2), "今日观看2个视频今日通过10关今日通过3关");
    Press("Red2TaskWindow/task2List/getRewardBtn");
    EXPECT_EQ(Collect(), "+800金币");
    EXPECT_EQ(account().currentGold, 800);
}

TEST_F(StrategyBTest, ACountdownPacketPaysWhenItsTimeIsOverAndStartsAgain) {
    Start();
    Press("Red2OpenPacketPlane/mainBtn");
    Press("Red2OpenPacketPlane/packet0");
    // Pressing a packet whose time is still running must not reach the server.
    EXPECT_EQ(Sent("target/reward"), 0u);
    drive().Wait(60);
    EXPECT_EQ(drive().Text("Red2OpenPacketPlane/packet0/timeText"), "拆开");
    EXPECT_NEAR(drive().Get("Red2OpenPacketPlane/packet1/progressValue").Get<Image>()->fillAmount, 0.34,
                0.02);
    Press("Red2OpenPacketPlane/packet0");
    EXPECT_EQ(Collect(), "+0.02元");
    ExpectBalance(0.02);
    // The packet has started over: a few seconds were spent in Collect, so between 50 and 59
    // remain.
    EXPECT_THAT(drive().Text("Red2OpenPacketPlane/packet0/timeText"), testing::StartsWith("00:00:5"));
}

TEST_F(StrategyBTest, TheIconFormOfTheCountdownPacketsDropsDownTheSameList) {
    Start();
    Node& overlay = drive().Get("Red2AutoWindow");
    // Builds the shared prefab under another name and binds it to a full-size mask button. The tap
    // near the corner below hits that mask, which folds the list.
    engine::InstantiateXml(R"(<Node stretch="0"><Button name="maskBtn" stretch="0"/>
        <Use path="Prefabs/StrategyB/CountdownPackets" with="Red2OpenPacketModel" bind.maskBtn="maskBtn"/></Node>)",
                           &overlay);
    Press("Red2OpenPacketModel/mainBtn");
    EXPECT_THAT(drive().Text("Red2OpenPacketModel/packet2/timeText"), testing::StartsWith("00:09:5"));
    drive().TapAt({20, 20});
    EXPECT_FALSE(drive().IsVisible("Red2OpenPacketModel/openList"));
}

TEST_F(StrategyBTest, ARefusedClaimChangesNothingAndOpensNoWindow) {
    Start(R"({"currentMoney": 2})", R"({"countdownPackets": [{"id": 1, "countTime": 0, "bonusNum": 1}]})");
    // Copies of the raw lists, compared after the refusals, because a claim marked too early would
    // show there even with the money unchanged.
    const std::string packets = account().countdownTimeRedList, moments = account().momentSignList;
    // Stays in force for the moment, the packet and the task alike, as all three claim through
    // target/reward. A countTime of 0 makes the packet claimable at once.
    sandbox().Reply("target/reward", R"({"result": false})");
    Press("Red2TodaySignPlane/getRewardBtn");
    Press("Red2OpenPacketPlane/mainBtn");
    Press("Red2OpenPacketPlane/packet0");
    Press("Red2OpenPacketPlane/mainBtn");
    Press("Red2TaskIconPlane/mainBtn");
    Press("Red2TaskWindow/task1List/getRewardBtn");

    EXPECT_EQ(Sent("target/reward"), 3u);
    EXPECT_FALSE(IsOpen(kRewardWindow));
    EXPECT_EQ(account().currentMoney, 2);
    EXPECT_EQ(account().countdownTimeRedList, packets);
    EXPECT_EQ(account().momentSignList, moments);
}

TEST_F(StrategyBTest, EmptyTablesAndZeroGoalsLeaveEveryWindowStanding) {
    // Goals of 0 are divisors for the progress bars, and the empty lists leave nothing to index.
    // The sign page has a single entry, so code that counts on a full week would run past its end.
    Start(
        R"({"perClockNeedPass": 0, "needPassForExchangeCash": 0, "exchangeTimeCashPassNum": 0, "hadSign": true})",
        R"({"pages": {"cashChance": [], "newSignPage": [{"rewardNum": 1}], "cashDrawPage": [], "newDrawPage": []},
              "moments": [], "countdownPackets": [], "achievements": []})");
    for (const char* hidden : {"Red2TaskPlane", "Red2OpenPacketPlane", "Red2TodaySignPlane/getRewardBtn"})
        EXPECT_FALSE(drive().IsVisible(hidden)) << hidden;
    for (const char* window : {"Red2WalletWindow", "Red2SignWindow", "Red2LotteryWindow", "Red2TaskWindow",
                               "Red2ChanceLotteryWindow"}) {
        UI().OpenUI(window);
        drive().Wait(0.5);
        EXPECT_TRUE(drive().IsVisible(window)) << window;
    }
    // The windows above were left open, so this sweep reaches their images too. A division by a
    // zero goal would show as infinity or NaN.
    for (const Image* image : rt().scene().top().GetAllInChildren<Image>())
        EXPECT_TRUE(std::isfinite(image->fillAmount)) << image->node().Path();
}

}  // namespace
}  // namespace reward
