// Strategy D on the sample host, played through real presses against the sandbox.

#include <cmath>

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "support/game_test.h"
#include "support/withdrawal.h"

namespace reward {
namespace {

using sandbox::Repeat;
using testing::HasSubstr;

// A path starts with the name of a window or entry, and what follows a slash is a widget inside
// it. The paths of windows alone serve IsOpen and Until, the rest serve Press and the drive's
// readers.
constexpr const char* kPass = "RedPaceketExample/gamePassBtn";
constexpr const char* kOpenPacket = "Red4LuckPacketWindow/openBtn";
constexpr const char* kRewardWindow = "Red4GetCashRewardWindow";
constexpr const char* kRewardButton = "Red4GetCashRewardWindow/doubleBtn";
constexpr const char* kRewardClose = "Red4GetCashRewardWindow/closeBtn";
constexpr const char* kDailyPacket = "Red4FiveRedModel/mainBtn";
constexpr const char* kGetOne = "Red4FuLiWindow/getOneBtn";
constexpr const char* kWatch = "Red4FuLiWindow/watchAdBtn";
constexpr const char* kPoints = "Red4FuLiWindow/topProgressText";

// A test calls Start with its patches, plays through Press, and then compares three views of the
// same event: the sandbox's requests and balance, the account on the client, and the texts on
// screen. The helpers that wait, such as Press and Collect, need the launched game, so Start has
// to come first.
class StrategyDTest : public support::GameTest {
protected:
    // Both patches must be in place before Launch, because the game loads its account and tables
    // from the sandbox. The amounts are ranges with equal ends, which makes a pass worth exactly
    // 0.12 yuan and a daily packet 0.07, so the tests can add up balances.
    void Start(const std::string& accountPatch = "{}", const std::string& tablePatch = "{}") {
        options.sample = "D";
        Prepare();
        sandbox().PatchAccount(accountPatch);
        sandbox().PatchTable("strategy_d", R"({"rules": {"passes": [{"yuan": [0.12, 0.12]}],
                                                         "dailyPacketYuan": [0.07, 0.07]}})");
        // Laid over the fixed amounts, so a test can change other parts of the table and still
        // count on 0.12 and 0.07.
        sandbox().PatchTable("strategy_d", tablePatch);
        Launch();
        drive().Until("Red4AutoWindow");
    }
    // Waits for the widget, so a press may directly follow the step that brings it up. The pause
    // after the tap gives replies and window changes time to land, and many checks that come right
    // after a Press rely on it.
    void Press(const std::string& path) {
        drive().Until(path);
        drive().Wait(0.3);
        drive().Tap(path);
        drive().Wait(0.3);
    }
    // Takes a reward that cannot be multiplied, and returns the amount that was shown.
    std::string Collect() {
        drive().Until(kRewardWindow);
        // Read before the press, since the press takes the reward and ends the window's use.
        const std::string amount = drive().Text("Red4GetCashRewardWindow/redMoneyText");
        EXPECT_EQ(drive().Text("Red4GetCashRewardWindow/doubleDesc"), "点击领取");
        Press(kRewardButton);
        return amount;
    }
    void PassWithPacket() {
        Press(kPass);
        Press(kOpenPacket);
    }
    // As a host does that shows no lucky packet.
    void PassWithoutPacket() {
        // Calls the controller directly with the number of the next pass, one above the account's
        // count, so the reward window comes up with no packet to open first.
        controller().SendGamePass(account().totalPassCount + 1, 1);
        drive().Until(kRewardWindow);
    }
    // Compares the server's balance with the label. The sandbox counts in ten-thousandths of a
    // yuan, so 0.36 becomes 3600; rounding is needed because such a product of doubles may land
    // just beside the whole number. The wait comes first to let the label catch up with the money.
    void ExpectBalance(double yuan) {
        drive().Wait(4);
        EXPECT_EQ(sandbox().balance(), std::llround(yuan * 10000));
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), fmt::format("{:.2f}元", yuan));
    }
    std::string Picture(const std::string& path) { return drive().Get(path).Get<Image>()->sprite.name(); }
    std::string Toast() { return RedPacketTipsManager::Instance()->_tips->text(); }
    // Counts requests that were refused or failed as well as granted ones, so it tells how often
    // the client asked and not how often it was paid.
    size_t Sent(const std::string& path) { return sandbox().requests(path).size(); }
    bool IsOpen(const std::string& window) { return UI().GetUI(window) != nullptr; }
    // The index starts at zero: Day(3) is the tile titled as the fourth day.
    static std::string Day(int index) { return "Red4SignWindow/day" + std::to_string(index); }
    static std::string Level(int row) { return "Red4FuLiWindow/fuLiListView/" + std::to_string(row); }
};

// Three passes of 0.12 give 0.36, which is enough for the withdrawal of 0.30 and leaves 0.06. The
// guiding hand has to stay hidden at 0, 0.12 and 0.24 and appear once the third reward is
// collected.
TEST_F(StrategyDTest, ANewPlayerOpensLuckyPacketsAndWithdraws) {
    Start();
    EXPECT_FALSE(drive().IsVisible("Red4AutoWindow/gamePassBtn"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(drive().IsVisible("Red4CashTipsItem/red3GuideHand"));
        PassWithPacket();
        EXPECT_EQ(Collect(), "+0.12元");
    }
    EXPECT_THAT(sandbox().requests("gamepass").back().body, HasSubstr(R"("passType":1)"));
    ExpectBalance(0.36);
    EXPECT_TRUE(drive().IsVisible("Red4CashTipsItem/red3GuideHand"));

    Press("Red4CashTipsItem/clickBtn");
    drive().Until("Red2WithdrawWindow");
    EXPECT_THAT(support::Withdraw(drive()), HasSubstr("提现成功"));
    ExpectBalance(0.06);
}

TEST_F(StrategyDTest, TheLuckyPacketOpensAgainAfterARefusedVideoOrAFailedRequest) {
    Start();
    int failures = 0, closes = 0;
    // The first callback counts closings and the second counts failures. Calling the controller
    // directly is what lets the test pass in its own callbacks.
    controller().SendDUserLuckGamePass(
        1, 1, [&] { ++closes; }, [&] { ++failures; });
    // A text here makes the host turn the video down. The press then ends in a notice, and no pass
    // may be sent, since the video comes before the request.
    GCRegister::Instance->adTips = "今日视频已达上限";
    Press(kOpenPacket);
    EXPECT_FALSE(drive().IsVisible("Red4LuckPacketWindow/closeBtn"));
    support::ConfirmNotice(drive());
    EXPECT_EQ(Sent("gamepass"), 0u);

    GCRegister::Instance->adTips.clear();
    // Fails a single request, so the next press on the same button can succeed. The pass must be
    // paid once in spite of three presses: 0.12 in the end.
    sandbox().Fail("gamepass", Repeat::Once);
    Press(kOpenPacket);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(drive().IsVisible("Red4LuckPacketWindow/closeBtn"));

    Press(kOpenPacket);
    EXPECT_EQ(closes, 1);
    Collect();
    ExpectBalance(0.12);
}

TEST_F(StrategyDTest, AnIgnoredLuckyPassKeepsTheBalanceAndAsksForTheCaptcha) {
    Start(R"({"currentMoney": 5})");
    // The reply carries a redMoney of 1 next to the result that ignores the pass. The balance has
    // to stay at 5 and not become 6, and the packet window must close without a reward window
    // following it.
    sandbox().Reply("gamepass", R"({"result": 2, "needCaptcha": true, "redMoney": 1})");
    PassWithPacket();
    EXPECT_FALSE(IsOpen("Red4LuckPacketWindow"));
    EXPECT_FALSE(IsOpen(kRewardWindow));
    EXPECT_EQ(account().currentMoney, 5);
    drive().Wait(1);
    // The captcha shows up as a request of its own shortly after the pass. The pattern accepts
    // both spellings of the first letter, as it may begin a word inside the path.
    EXPECT_THAT(sandbox().requests(), testing::Contains(testing::Field(
                                          &sandbox::Request::path, testing::ContainsRegex("[cC]aptcha"))));
}

TEST_F(StrategyDTest, RepliesAfterClosingStillReachTheAccount) {
    Start();
    // Fires the tap handler and closes the window with no frame in between, so the reply can
    // arrive only when its window is gone. Press would not do here, because its pause after the
    // tap would let the reply in first.
    const auto pressAndClose = [&](const std::string& button, const std::string& window) {
        drive().Until(button);
        drive().Wait(0.5);
        drive().Get(button).Get<Button>()->OnTap({});
        UI().CloseUI(window);
        drive().Wait(0.5);
    };
    Press(kPass);
    pressAndClose(kOpenPacket, "Red4LuckPacketWindow");
    Collect();
    ExpectBalance(0.12);

    Press("Red4SignModel/mainBtn");
    pressAndClose("Red4SignWindow/sign2Btn", "Red4SignWindow");
    // The sign-in adds 0.10 to the 0.12 of the pass. The money must be credited although the
    // window that asked for it no longer exists.
    ExpectBalance(0.22);

    Press("Red4FuLiModel/mainBtn");
    pressAndClose(kGetOne, "Red4FuLiWindow");
    // The points and the lowered count of uses are read from the account, as the welfare window is
    // closed. The reward window still opens on its own and has to be closed before the next step.
    EXPECT_EQ(account().welfareExp, 20);
    EXPECT_EQ(account().surplusCanMultipleWelfareAdCount, 9);
    Press("Red4FuliRewardWindow/closeBtn");

    pressAndClose(kDailyPacket, "Red4AutoWindow");
    Collect();
    // The entries went away with their window, so it is shown again before their texts are read.
    // The balance is now 0.22 + 0.07 = 0.29.
    controller().ShowAutoWindow();
    ExpectBalance(0.29);
    EXPECT_EQ(drive().Text("Red4FiveRedModel/remainCount"), "剩余4次");
}

TEST_F(StrategyDTest, APassRewardIsTripledOnceForAVideo) {
    Start();
    PassWithoutPacket();
    // The 0.12 of the pass is already in the balance while the window is open. Tripling therefore
    // has to bring the total to 0.36, an extra 0.24, and not to 0.12 + 0.36 = 0.48.
    EXPECT_EQ(drive().Text("Red4GetCashRewardWindow/balanceText"), "余额 0.12元");
    Press(kRewardClose);
    ASSERT_TRUE(IsOpen(kRewardWindow)) << "closed during the countdown";
    // The press did not close the window, yet the stored count of closes stands at 1. Taking the
    // multiplied reward further down brings it back to 0.
    EXPECT_EQ(rt().prefs().GetInt("Red4GetCashRewardWindowContinuousCloseNum"), 1);

    // The first press on the button meets the failure and the second one succeeds, which shows
    // that a failed request leaves the window open and the button usable.
    sandbox().Fail("double/reward", Repeat::Once);
    Press(kRewardButton);
    Press(kRewardButton);
    EXPECT_FALSE(IsOpen(kRewardWindow));
    EXPECT_EQ(drive().Text("Red2GetADRewardWindow/desc"), "余额 +0.36元");
    EXPECT_EQ(rt().prefs().GetInt("Red4GetCashRewardWindowContinuousCloseNum"), 0);
    ExpectBalance(0.36);
}

// An interstitial is due at closes 2, 4 and 6. At close 4 none is ready, and that turn is lost:
// close 5 shows nothing and the next one comes at 6.
TEST_F(StrategyDTest, EverySecondPlainCloseShowsAnInterstitialIfOneIsReady) {
    Start();
    std::vector<int> advertsAfter;
    for (int close = 1; close <= 6; ++close) {
        desktop::Placeholders().interstitial.ready = close != 4;
        // Opened directly, so no pass has to be played and the closes are the only thing that
        // varies between rounds.
        GlobalRedPacketManager::ShowGetRedPacketReward(0.1, 0, DoubleRewardType::GamePass, 0, {}, false);
        Press("Red4GetCashRewardWindow/closeDesc");
        EXPECT_FALSE(IsOpen(kRewardWindow));
        if (support::IsAdvertUp(drive())) advertsAfter.push_back(close);
        // Clears an advert that may be up, so that the next round starts with a free screen.
        support::WatchAnyAdverts(drive());
    }
    EXPECT_THAT(advertsAfter, testing::ElementsAre(2, 6));
}

TEST_F(StrategyDTest, DailyPacketsPayOnlyForAGrantedClaimAndRunOut) {
    Start(R"({"currentMoney": 1})", R"({"daily": {"surplusDailyRedCount": 1}})");
    // A refusal and a failure are tried in turn. Neither may pay or use up the one packet left for
    // the day, so the count still reads 1 and the balance stays at 1.
    sandbox().Refuse("target/reward", Repeat::Once);
    Press(kDailyPacket);
    sandbox().Fail("target/reward", Repeat::Once);
    Press(kDailyPacket);
    EXPECT_FALSE(IsOpen(kRewardWindow));
    EXPECT_EQ(account().currentMoney, 1);
    EXPECT_EQ(drive().Text("Red4FiveRedModel/remainCount"), "剩余1次");

    Press(kDailyPacket);
    EXPECT_EQ(Collect(), "+0.07元");
    ExpectBalance(1.07);
    // With the last packet taken, the press is answered by a toast on the client. The three
    // requests are the refused, the failed and the granted one; a fourth would mean that the
    // client asked in vain.
    Press(kDailyPacket);
    EXPECT_EQ(Toast(), "今日已领完，请明日再来");
    EXPECT_EQ(Sent("target/reward"), 3u);
}

TEST_F(StrategyDTest, EachSignInPaysOnceADay) {
    // Three days of the week are signed, so the fourth tile, index 3, is the one due today. The
    // cumulative count is separate and moves from 4 to 5 of 10.
    Start(R"({"sevenDaySignCount": 3, "cumulateSignCount": 4})");
    Press("Red4SignModel/mainBtn");
    EXPECT_EQ(drive().Text(Day(3) + "/title") + drive().Text(Day(3) + "/desc"), "第4天0.25元");
    EXPECT_TRUE(drive().IsVisible(Day(3) + "/bg"));
    EXPECT_FALSE(drive().IsVisible(Day(3) + "/haveSignImg"));

    // Goes over both buttons twice. The second round must find them already signed and send
    // nothing, hence two requests in all.
    for (const char* button : {"sign1Btn", "sign2Btn", "sign1Btn", "sign2Btn"}) {
        Press(std::string("Red4SignWindow/") + button);
        EXPECT_EQ(drive().Text(std::string("Red4SignWindow/") + button + "Text"), "已签到");
    }
    EXPECT_EQ(Sent("signtrigger"), 2u);
    EXPECT_THAT(drive().Text("Red4SignWindow/sign1Desc"), HasSubstr("已连续签到5/10天"));
    EXPECT_TRUE(drive().IsVisible(Day(3) + "/haveSignImg"));
    EXPECT_FALSE(drive().IsVisible(Day(3) + "/bg"));
    // Signing in must not light up the next tile on the same day; that waits for the change of
    // date.
    EXPECT_FALSE(drive().IsVisible(Day(4) + "/bg"));
    // The fourth day pays 0.25 and the other sign-in 0.10.
    ExpectBalance(0.35);

    // Moves the clock on by one day, 86,400,000 milliseconds, and relaunches so that the day is
    // worked out afresh. The sign-in window then opens without a press.
    rt().clock().SetNowMillis(rt().clock().NowMillis() + 24 * 3'600'000);
    Relaunch();
    drive().Until("Red4SignWindow");
    EXPECT_TRUE(drive().IsVisible(Day(4) + "/bg"));
}

TEST_F(StrategyDTest, TheTenthDaySpinsTheWheelAndAMissedPrizeCanBeWithdrawnLater) {
    const std::string button = "Red4SignWindow/sign1Btn";
    // Nine days are behind the player, so today's sign-in is the tenth and turns the button into
    // the draw. The wheel's table has a single prize, which makes the outcome certain.
    Start(R"({"cumulateSignCount": 9})",
          R"({"pages": {"dTurntableTemplate": [{"bonusType": 2, "bonusNum": 20, "desc": "20元"}]}})");
    Press("Red4SignModel/mainBtn");
    Press(button);
    EXPECT_EQ(drive().Text(button + "Text"), "抽奖");
    // Without a WeChat log-in the press leads to the log-in and not to the wheel, so the button
    // has to be pressed again afterwards.
    Press(button);
    EXPECT_FALSE(IsOpen("Red2ChanceLotteryWindow"));
    support::LogInWithWeChat(drive());

    Press(button);
    Press("Red2ChanceLotteryWindow/startBtn");
    EXPECT_EQ(drive().Text(button + "Text"), "已抽奖");
    // The prize is drawn but its payout is refused. After the relaunch the button must offer the
    // withdrawal and not a second draw, which shows that the unpaid prize outlives the session.
    sandbox().Refuse("wechat/cash", Repeat::Once);
    Press("Red2OtherRewardWindow/confirmBtn");
    EXPECT_THAT(support::ConfirmNotice(drive()), testing::Not(HasSubstr("提现成功")));

    Relaunch();
    drive().Until("Red4SignWindow");
    EXPECT_EQ(drive().Text(button + "Text"), "提现");
    Press(button);
    EXPECT_THAT(support::ConfirmNotice(drive()), HasSubstr("提现成功"));
    EXPECT_EQ(drive().Text(button + "Text"), "已抽奖");
    // The prize of 20 yuan is paid out through the withdrawal and must not be added to the
    // balance.
    ExpectBalance(0.2);
}

TEST_F(StrategyDTest, WelfarePointsRaiseTheLevelWhichUnlocksOneWithdrawal) {
    Start();
    Press("Red4FuLiModel/mainBtn");
    Press(Level(0) + "/cashBtn");
    EXPECT_EQ(Toast(), "达到2等级后方可提现");

    Press(kGetOne);
    // The account is credited before the points reach the bar, so the label still has its old
    // value here.
    EXPECT_EQ(drive().Text(kPoints), "0/60") << "the points are still in the air";
    EXPECT_EQ(drive().Text("Red4FuliRewardWindow/currShowNum"), "+20");
    Press("Red4FuliRewardWindow/doubleGetBtn");
    support::WatchAdvert(drive());
    Press(kWatch);
    support::WatchAdvert(drive());
    drive().Wait(4);
    EXPECT_EQ(drive().Text("Red4FuLiWindow/topPlayerLevel"), "2");
    // The multiplied 20 make 60 and the second video adds 20, so 80 in all. Level 1 takes 60 of
    // them, and the 20 left over count towards the 100 of level 2, which is 80 short.
    EXPECT_EQ(drive().Text(kPoints), "20/100");
    EXPECT_EQ(drive().Text("Red4FuLiWindow/topProgressDesc2"), "即可升级,还差80");

    // Only the start is compared, because the seconds go on running: anything from 20 to 29 will
    // do. A press during the countdown must give a toast and not cost a use, so 9 remain
    // afterwards.
    EXPECT_THAT(drive().Text("Red4FuLiWindow/watchAdRemainText"), testing::StartsWith("00:2"));
    Press(kWatch);
    EXPECT_EQ(Toast(), "请等待倒计时结束后再试");
    drive().Wait(30);
    EXPECT_EQ(drive().Text("Red4FuLiWindow/watchAdRemainText"), "今日剩余9次");

    EXPECT_TRUE(drive().IsVisible(Level(0) + "/RedPoint"));
    // The first press asks for the log-in, the second pays, and the one after the payment must be
    // ignored. That leaves a single withdrawal request.
    Press(Level(0) + "/cashBtn");
    support::LogInWithWeChat(drive());
    Press(Level(0) + "/cashBtn");
    EXPECT_THAT(support::ConfirmNotice(drive()), HasSubstr("提现成功"));
    EXPECT_EQ(drive().Text(Level(0) + "/cashNum"), "已提现");
    Press(Level(0) + "/cashBtn");
    EXPECT_EQ(Sent("wechat/cash"), 1u);
}

TEST_F(StrategyDTest, WelfareButtonsWorkAgainAfterAFailureUntilTheirUsesRunOut) {
    Start("{}",
          R"({"daily": {"surplusCanMultipleWelfareAdCount": 0, "surplusNoMultipleWelfareAdCount": 1}})");
    Press("Red4FuLiModel/mainBtn");
    Press(kGetOne);
    EXPECT_EQ(Toast(), "今日次数已用尽");
    // With no video ready, the press must stop before the server is asked, so the one use left for
    // the day is kept.
    desktop::Placeholders().rewarded.ready = false;
    drive().Wait(3);
    Press(kWatch);
    EXPECT_EQ(Toast(), "视频还没准备好,请稍后重试");
    EXPECT_EQ(Sent("ad/counting"), 0u);

    desktop::Placeholders().rewarded.ready = true;
    sandbox().Fail("ad/counting", Repeat::Once);
    // The first round's request fails and pays nothing; the second uses the day's last chance and
    // brings the 20 points. With no uses left on either button, the mark on the entry has to
    // disappear.
    for (int i = 0; i < 2; ++i) {
        Press(kWatch);
        support::WatchAdvert(drive());
    }
    Press("Red4FuLiWindow/closeBtn");
    EXPECT_EQ(account().welfareExp, 20);
    EXPECT_FALSE(drive().IsVisible("Red4FuLiModel/mainBtn/circleStyle"));
}

TEST_F(StrategyDTest, TheWheelEntryUnlocksWithOneAnimationAndLeavesWhenItsTimeIsUp) {
    const std::string mask = "Red4100Model/unlockMaskObj";
    // Two passes are done, so the next one is the third and unlocks the entry. The 40 seconds are
    // the time the entry has left.
    Start(R"({"totalPassCount": 2, "singleBDrawRemainTime": 40})");
    Press("Red4100Model/mainBtn");
    EXPECT_EQ(Toast(), "领取3个红包解锁");

    PassWithPacket();
    drive().Wait(2);
    // The lock is gone as soon as the pass counts, but the animation is held back while the reward
    // window covers the entry. It starts after Collect.
    EXPECT_FALSE(drive().IsVisible("Red4100Model/lockTips"));
    EXPECT_FALSE(drive().IsVisible(mask));
    Collect();
    EXPECT_TRUE(drive().IsVisible(mask));
    drive().Wait(3);

    Press("Red4SignModel/mainBtn");
    Press("Red4SignWindow/closeBtn");
    // Going to another window and back must not play the animation a second time.
    EXPECT_FALSE(drive().IsVisible(mask));
    drive().Wait(40);
    EXPECT_FALSE(drive().IsVisible("Red4100Model"));
}

TEST_F(StrategyDTest, AVideoAnnouncesItsChancesAndTheUnlockedEntryLeadsToTheWheel) {
    // The entry is unlocked from the start, so the unlocking animation must not play, and the
    // wheel can be reached at once.
    Start(R"({"totalPassCount": 3})");
    Press(kDailyPacket);
    Collect();
    drive().Until("Red4AutoWindow/tip100/tipsObj");
    EXPECT_EQ(drive().Text("Red4AutoWindow/tip100/desc"), "观看广告成功,抽奖次数+1");
    EXPECT_FALSE(drive().IsVisible("Red4100Model/unlockMaskObj"));

    Press("Red4100Model/mainBtn");
    Press("Red3Get100Window/startBtn");
    drive().Until("Red3GetTenRewardWindow");
    EXPECT_GT(account().totalUseSingleBCount, 0);
}

TEST_F(StrategyDTest, ATaskPaysMoneyAndWelfarePoints) {
    // The passes are preset so that the second task has a reward to take without any being played.
    Start(R"({"todayPassCount": 3})");
    Press("Red4TaskModel/mainBtn");
    Press("Red4SmallTaskWindow/task2Btn");
    Press("Red4SmallTaskWindow/task2List/getRewardBtn");
    Press("Red4SmallGetRewardWindow/closeBtn");
    EXPECT_EQ(account().welfareExp, 10);
    ExpectBalance(0.05);
}

TEST_F(StrategyDTest, TheWithdrawalTipPrefersTheFirstSmallTierWithWithdrawalsLeft) {
    Start();
    struct Case {
        std::vector<std::pair<double, int>> yuanAndLeft;
        std::string picture;
    };
    // The expected pictures in turn: 0.5 is picked over the larger 1 before it and the 0.3 after
    // it; 1 is the fallback once the smaller tiers have nothing left; 5 never gives a tip, so the
    // item hides; and 0.3 is found behind a 5.
    for (const Case& each :
         {Case{{{1, 1}, {0.5, 1}, {0.3, 1}}, "cash_0_5"}, Case{{{0.3, 0}, {0.5, 0}, {1, 1}}, "cash_1"},
          Case{{{0.3, 0}, {5, 1}}, ""}, Case{{{5, 1}, {0.3, 2}}, "cash_0_3"}}) {
        std::vector<NewCash1Template> page;
        for (const auto& [yuan, left] : each.yuanAndLeft)
            page.push_back({.cashAmount = yuan, .cashType = 1, .surplusCount = left});
        tables().SetCashPage(page);
        // The page is replaced behind the controller's back, so the list has to be worked out
        // again before the tip can change.
        controller().RefreshCanCashList();
        // Stops the test on a mismatch, since the picture below can be read only from a visible
        // item.
        ASSERT_EQ(drive().IsVisible("Red4CashTipsItem"), !each.picture.empty());
        if (each.picture.empty()) continue;
        EXPECT_EQ(Picture("Red4CashTipsItem/mainImg"), "StrategyD/" + each.picture);
    }
}

TEST_F(StrategyDTest, ShortTablesAndValuesOutOfRangeShowWhatThereIs) {
    // The level lies far beyond a table of two rows, and the icon indexes lie below and above the
    // pictures there are. Indexes are held to the ends, so -4 shows the first picture and 9 the
    // last, while the days without a row are hidden.
    Start(R"({"welfareLevel": 99, "welfareExp": 70})", R"({"pages": {
        "sevenDaysSignPage": [{"icon": -4, "bonusNum": 1}, {"icon": 9, "bonusNum": 2}],
        "welfareLevelInfo": [{"id": 1, "nextLevelExp": 10, "bonusNum": 404},
                             {"id": 2, "nextLevelExp": 0, "bonusNum": 8}]}})");
    Press("Red4SignModel/mainBtn");
    EXPECT_EQ(Picture(Day(0) + "/icon"), "Reward/packet");
    EXPECT_EQ(Picture(Day(1) + "/icon"), "Reward/box_open");
    EXPECT_FALSE(drive().IsVisible(Day(2)));
    Press("Red4SignWindow/closeBtn");

    Press("Red4FuLiModel/mainBtn");
    // A level past the end uses the last row, whose need of 0 must be shown as it is. The two
    // levels give a single withdrawal row.
    EXPECT_EQ(drive().Text(kPoints), "70/0");
    EXPECT_EQ(drive().Text(Level(0) + "/cashNum"), "提现0.5元");
    EXPECT_FALSE(drive().IsVisible(Level(1)));

    // Emptying the table under the open window needs a refresh to be seen, and then even the first
    // row has to go.
    tables().welfareLevelInfo.clear();
    UI().RefreshAllData();
    EXPECT_FALSE(drive().IsVisible(Level(0)));
}

}  // namespace
}  // namespace reward
