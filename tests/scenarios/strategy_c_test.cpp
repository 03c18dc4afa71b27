// Strategy C on the sample host, played through real presses against the sandbox.

#include <cmath>

#include "ads/ad_manager.h"
#include "app/sample/example_listener.h"
#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "reward/core/window_hooks.h"
#include "reward/windows_cf/strategy_c/red3_get_ten_reward_window.h"
#include "reward/windows_cf/strategy_c/red3_tiger_wheel_window.h"
#include "support/game_test.h"
#include "support/withdrawal.h"

namespace reward {
namespace {

using sandbox::Repeat;
using testing::ElementsAre;
using testing::HasSubstr;

// Shared by both wheels and the slot machine, so counting its requests covers all three. The
// replies differ in playType: 100 for the 88 wheel, 101 for the 100 wheel and 102 for the slot
// machine.
constexpr const char* kDraw = "play/single_draw";
constexpr const char* kPacket = "Red3CountDownRedPlane/mainBtn";
constexpr const char* kReward = "Red3GetRedPacketRewardWindow";
constexpr const char* kSlot = "Red3TigerWheelWindow";
constexpr const char* kTen = "Red3GetTenRewardWindow";

// Runs sample C. Start or StartWithSlotMachine comes first in a test; the helpers then read the
// wheels and reels from the live nodes, so a result is judged by what the player sees.
class StrategyCTest : public support::GameTest {
protected:
    // By default both wheels are unlocked, and the slot machine stays away.
    void Start(const std::string& accountPatch = "{}", const std::string& tablePatch = "{}") {
        options.sample = "C";
        Prepare();
        sandbox().PatchAccount(R"({"playerLevel": 5, "totalPassCount": 5})");
        sandbox().PatchAccount(accountPatch);
        // Fixed prizes of 0.1 per pass and 0.05 per countdown packet keep balances exact. The
        // caller's table patch is applied afterwards and can so bring the slot machine back by
        // raising maxCapsuleCount.
        sandbox().PatchTable("strategy_c", R"({"pages": {"constants": {"maxCapsuleCount": 0}},
            "rules": {"passes": [{"yuan": [0.1, 0.1]}], "countdownYuan": [0.05, 0.05]}})");
        sandbox().PatchTable("strategy_c", tablePatch);
        Launch();
        drive().Until("Red3AutoWindow");
    }
    void StartWithSlotMachine(int playsPerDay = 10) {
        Start("{}", fmt::format(R"({{"pages": {{"constants": {{"maxCapsuleCount": {}}}}}}})", playsPerDay));
    }
    // Leaves adverts alone, so that a test can check whether one has come up.
    void Press(const std::string& path) {
        drive().Until(path);
        drive().Wait(0.3);
        drive().Tap(path);
        drive().Wait(0.3);
    }
    // Declines the extra on offer. The close button appears with a delay, which the wait in Press
    // covers.
    void PassLevel() {
        Press("Red3AutoWindow/gamePassBtn");
        Press("Red3GetRedPacketRewardWindow/DelayCloseBtn");
    }
    void ExpectBalance(double yuan) {
        // Waits first, because the shown balance trails the server's while the money is being
        // added.
        drive().Wait(4);
        EXPECT_EQ(sandbox().balance(), std::llround(yuan * 10000));
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), fmt::format("{:.2f}元", yuan));
    }
    std::vector<std::string> LitCells(const std::string& window) {
        std::vector<std::string> lit;
        for (const auto* cell : drive().Get(window).GetAllInChildren<DrawWheelItem>()) {
            if (cell->isChose()) lit.push_back(cell->desc->text());
        }
        return lit;
    }
    std::vector<std::string> RevealedPrizes() {
        drive().Until(kTen);
        // Gives the prizes time to be turned over before their captions are read.
        drive().Wait(2);
        std::vector<std::string> prizes;
        for (const auto* item : drive().Get(kTen).GetAllInChildren<Reward3Get100RewardItem>())
            prizes.push_back(item->desc->text());
        return prizes;
    }
    // By the pictures that lie in the middle of the reels.
    std::string ReelDigits() {
        std::string digits;
        for (const auto* reel : drive().Get(kSlot).GetAllInChildren<Red3TigerNumRotate>()) {
            // A picture counts if it lies within 0.01 of its reel's centre. A reel that is still
            // turning may have none there, so fewer than three digits can come back in mid-spin.
            for (const auto* item : reel->moveChild) {
                if (std::abs(item->numIcon->node().worldPosition().y - reel->node().worldPosition().y) <
                    0.01f)
                    digits += std::to_string(item->GetNum());
            }
        }
        return digits;
    }
    std::string Toast() { return RedPacketTipsManager::Instance()->_tips->text(); }
    size_t Sent(const std::string& path) { return sandbox().requests(path).size(); }
    bool IsOpen(const std::string& window) { return UI().GetUI(window) != nullptr; }
};

TEST_F(StrategyCTest, ANewPlayerUnlocksTheEntriesByPassingLevelsAndWithdraws) {
    Start(R"({"playerLevel": 1, "totalPassCount": 0})");
    for (const std::string entry : {"Red388IconPlane", "Red3CountDownRedPlane"}) {
        Press(entry + "/mainBtn");
        EXPECT_EQ(Toast(), "2级解锁");
        drive().Wait(3);  // a toast is dropped while another shows
    }
    // This entry opens after three packets rather than at a level, so it stays locked until the
    // third pass.
    Press("Red3100IconPlane");
    EXPECT_EQ(Toast(), "领取3个红包解锁");
    EXPECT_FALSE(IsOpen("Red3Get88Window") || IsOpen("Red3Get100Window"));

    PassLevel();
    // The icon plays out once after the pass that reaches level 2. It is gone when ExpectBalance
    // has waited, and the next pass must not bring it back.
    EXPECT_TRUE(drive().IsVisible("Red388IconPlane/unlockIcon"));
    ExpectBalance(0.1);
    EXPECT_FALSE(drive().IsVisible("Red388IconPlane/unlockIcon"));
    EXPECT_TRUE(drive().IsVisible("Red3CountDownRedPlane/remainTimeText"));

    PassLevel();
    EXPECT_FALSE(drive().IsVisible("Red388IconPlane/unlockIcon"));
    EXPECT_FALSE(support::IsAdvertUp(drive()));
    PassLevel();
    EXPECT_TRUE(support::IsAdvertUp(drive())) << "the third extra declined in a row";
    support::WatchAnyAdverts(drive());
    EXPECT_FALSE(drive().IsVisible("Red3100IconPlane/lockTips"));
    ExpectBalance(0.3);

    EXPECT_THAT(support::Withdraw(drive()), HasSubstr("提现成功"));
    EXPECT_EQ(sandbox().balance(), 0);
}

TEST_F(StrategyCTest, TheExtraPaysOnceEvenWhenTheWindowHasClosed) {
    Start();
    // One declined extra, so the counter checked further down has something to be reset from.
    PassLevel();
    Press("Red3AutoWindow/gamePassBtn");
    drive().Until("Red3GetRedPacketRewardWindow/DelayCloseBtn");
    sandbox().Fail("double/reward", Repeat::Once);
    Press("Red3GetRedPacketRewardWindow/doubleBtn");
    EXPECT_TRUE(IsOpen(kReward));
    sandbox().Stall("double/reward");
    // Two presses while a request is under way may send just one, which together with the failed
    // one makes 2.
    for (int presses = 0; presses < 2; ++presses) Press("Red3GetRedPacketRewardWindow/doubleBtn");
    drive().Wait(6);
    sandbox().ClearFaults();
    EXPECT_EQ(Sent("double/reward"), 2u) << "one failed and one stalled";
    Press("Red3GetRedPacketRewardWindow/doubleBtn");
    EXPECT_EQ(drive().Text("Red2GetADRewardWindow/desc"), "获得翻倍奖励 +0.10元");
    EXPECT_EQ(rt().prefs().GetInt("Red3GetRedPacketRewardWindowNormalBtnCount"), 0);
    // Two passes and one extra of 0.1 each make 0.3.
    ExpectBalance(0.3);

    Press("Red3AutoWindow/gamePassBtn");
    drive().Tap("Red3GetRedPacketRewardWindow/doubleBtn");
    // The window goes before the reply can be handled. The extra must still be paid: 0.1 for the
    // pass and 0.1 for the extra lift 0.3 to 0.5.
    UI().CloseUI(kReward);
    ExpectBalance(0.5);
}

TEST_F(StrategyCTest, TheCountdownPacketEarnsChancesUpToItsLimit) {
    Start("{}", R"({"pages": {"constants": {"maxDownRedCount": 10}}})");
    Press(kPacket);
    EXPECT_THAT(Toast(), HasSubstr("秒后即可领取红包"));

    for (int claims = 1; claims <= 2; ++claims) {
        // Lets the countdown run out before each claim, as an earlier press brings nothing but the
        // toast seen above.
        drive().Wait(31);
        EXPECT_EQ(drive().Text("Red3CountDownRedPlane/remainTimeText"), "点击领取");
        Press(kPacket);
        EXPECT_EQ(drive().Text("Red3GetRedPacketRewardWindow/moneyNum"), "0.05元");
        Press("Red3GetRedPacketRewardWindow/DelayCloseBtn");
        EXPECT_EQ(drive().Text("Red3AutoWindow/tip88/desc"), "领取在线红包,抽奖次数+1");
        ExpectBalance(0.05 * claims);
    }
    EXPECT_EQ(account().singleASurplusCount, 10);
    EXPECT_EQ(drive().Text("Red3CountDownRedPlane/remainTimeText"), "已达上限");
    // At the limit a press still answers, but the count of two requests shows that it never
    // reaches the server.
    Press(kPacket);
    EXPECT_EQ(Toast(), "今日领取已达上限");
    EXPECT_EQ(Sent("target/reward"), 2u);
}

TEST_F(StrategyCTest, BothWheelsStopOnTheFirstPrizeAndPayOnce) {
    for (const std::string wheel : {"88", "100"}) {
        SCOPED_TRACE(wheel);
        // Launched once for both rounds: the 100 wheel goes on in the same game, which is why its
        // chances are set here as well.
        if (wheel == "88") Start(R"({"singleASurplusCount": 19, "singleBSurplusCount": 19})");
        const std::string window = "Red3Get" + wheel + "Window", start = window + "/startBtn";
        const std::string progress = window + (wheel == "88" ? "/balanceText" : "/progressText");
        Press("Red3" + wheel + "IconPlane/mainBtn");

        for (const size_t expectedPrizes : {1, 10}) {
            const size_t sent = Sent(kDraw);
            const std::string before = drive().Text(progress);
            Press(start);
            // An impatient second press; the request count after the round may have grown by just
            // one.
            Press(start);
            EXPECT_EQ(drive().Text(progress), before) << "it gives the prize away";
            const auto prizes = RevealedPrizes();
            ASSERT_EQ(prizes.size(), expectedPrizes);
            // Even with ten prizes a single cell may be lit, and it has to be that of the first
            // one.
            EXPECT_THAT(LitCells(window), ElementsAre(prizes.front()));
            // Ten prizes are certain to move the progress, while a single one may leave it as it
            // was, so that case is not checked.
            if (expectedPrizes == 10) {
                EXPECT_NE(drive().Text(progress), before);
            }
            Press("Red3GetTenRewardWindow/confirmBtn");
            EXPECT_EQ(Sent(kDraw), sent + 1);
            // The prizes are drawn at random, so the server's own balance is the expected value,
            // and the check is really on the amount shown.
            ExpectBalance(static_cast<double>(sandbox().balance()) / 10000);
        }
        Press(start);
        EXPECT_THAT(Toast(), HasSubstr(wheel == "88" ? "请领取在线红包" : "请观看广告"));
        Press(window + "/closeBtn");
    }
    EXPECT_EQ(Sent(kDraw), 4u);
    EXPECT_GT(sandbox().balance(), 0);
}

TEST_F(StrategyCTest, AUsedUpWheelPointsAtThePacketAndEndsWithItsActivity) {
    Start(R"({"totalUseSingleACount": 50, "singleASurplusCount": 10, "singleADrawRemainTime": 20})",
          R"({"pages": {"constants": {"maxSingle88DrawCount": 0}}})");
    Press("Red388IconPlane/mainBtn");
    EXPECT_EQ(drive().Text("Red3Get88Window/lotteryCountText"), "每日最高抽奖0次");
    Press("Red3Get88Window/startBtn");
    EXPECT_EQ(Toast(), "今日次数已用尽");
    // Leads away from the wheel to the packet that earns chances, marked by a hand that disappears
    // after 5 s.
    Press("Red3Get88Window/goGetCountBtn");
    EXPECT_TRUE(drive().IsVisible("Red3CountDownRedPlane/handTips/hand"));
    drive().Wait(5);
    EXPECT_FALSE(drive().IsVisible("Red3CountDownRedPlane/handTips/hand"));

    Press("Red388IconPlane/mainBtn");
    // By now the 20 s of the activity are over. The open window must close by itself and the entry
    // must vanish.
    drive().Wait(15);
    EXPECT_FALSE(IsOpen("Red3Get88Window"));
    EXPECT_FALSE(drive().IsVisible("Red388IconPlane/mainBtn"));
    EXPECT_EQ(Sent(kDraw), 0u);
}

TEST_F(StrategyCTest, ClosingAtAnyPointOfADrawPaysItsMoneyAndPropsOnce) {
    // The table knows one area, while the reply below also names area 9, so the prizes must be
    // paid from the reply and not looked up by cell.
    Start(R"({"singleBSurplusCount": 90})", R"({"pages": {"singleBDraw": [{"areaId": 1, "bonusType": 1}]}})");
    auto& props = dynamic_cast<app::ExampleRedPacketListener&>(host()).props;

    double balance = 0;
    // Closes before the reply, in mid-spin, just short of the stop, and after the prize window has
    // opened. Only the last case shows that window, yet all four must pay once.
    for (const double seconds : {0.0, 2.0, 4.95, 5.5}) {
        SCOPED_TRACE(seconds);
        props.clear();
        balance += 1;
        // resultBList is JSON inside a JSON string, hence the escaped quotes. currentMoney is the
        // new total, so it rises by 1 each round.
        sandbox().Reply(
            kDraw, fmt::format(R"({{"playType": 101, "currentMoney": {}, "resultBList": "{}"}})", balance,
                               R"([{\"areaId\":9,\"bonusType\":102,\"bonusNum\":3.5},{\"bonusType\":1}])"));
        Press("Red3100IconPlane/mainBtn");
        const Vec2 start = drive().Get("Red3Get100Window/startBtn").ScreenRect().center();
        // Goes to the input directly, so with 0 s the close tap follows without a wait in between.
        rt().input().Press(start);
        rt().input().Release(start);
        if (seconds > 0) drive().Wait(seconds);
        drive().Tap("Red3Get100Window/closeBtn");
        drive().Wait(7);
        EXPECT_EQ(IsOpen(kTen), seconds > 5);
        if (IsOpen(kTen)) Press("Red3GetTenRewardWindow/confirmBtn");
        drive().Wait(4);
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), fmt::format("{:.2f}元", balance));
        // Type 102 reaches the host as prop 2, and the amount 3.5 is cut to 3. A double payment
        // would show as a larger number.
        EXPECT_THAT(props, ElementsAre(testing::Pair(2, 3)));
    }
}

TEST_F(StrategyCTest, ADrawWithoutPrizesLeavesTheBalanceAndTheWheelUsable) {
    Start(R"({"currentMoney": 2})");
    Press("Red388IconPlane/mainBtn");
    // A lost request, a refusal, an empty prize list and a reply of the other wheel's type. Each
    // lasts for one request, so the draw after the loop gets the usual answer.
    const std::function<void()> faults[] = {
        [&] { sandbox().Fail(kDraw, Repeat::Once); }, [&] { sandbox().Refuse(kDraw, Repeat::Once); },
        [&] { sandbox().Reply(kDraw, R"({"playType": 100, "resultAList": "[]"})", Repeat::Once); },
        [&] { sandbox().Reply(kDraw, R"({"playType": 101, "resultAList": "[{}]"})", Repeat::Once); }};
    for (const auto& fault : faults) {
        fault();
        Press("Red3Get88Window/startBtn");
        // Longer than a full spin, so a prize window that opened wrongly would be up by now.
        drive().Wait(7);
        EXPECT_FALSE(IsOpen(kTen));
        EXPECT_EQ(account().currentMoney, 2);
    }
    Press("Red3Get88Window/startBtn");
    Press("Red3Get88Window/closeBtn");
    EXPECT_TRUE(IsOpen("Red3Get88Window")) << "it cannot be closed while it spins";
    EXPECT_EQ(RevealedPrizes().size(), 1u);
}

TEST_F(StrategyCTest, ALogInDuringASpinIsNotOverwrittenByTheDraw) {
    Start();
    Press("Red3100IconPlane/mainBtn");
    Press("Red3Get100Window/startBtn");
    // The draw has already been sent, and its result is still to be applied when the log-in brings
    // 7 yuan and 42 stars. Those newer values must survive the end of the spin.
    sandbox().PatchAccount(R"({"currentMoney": 7, "singleBCurLuckyStar": 42})");
    controller().SendLoginMsg();
    Press("Red3GetTenRewardWindow/confirmBtn");
    EXPECT_EQ(drive().Text("Red3Get100Window/progressText"), "42/100");
    ExpectBalance(7);
}

TEST_F(StrategyCTest, TheSlotMachinePopsUpByItselfUntilItsDailyLimit) {
    StartWithSlotMachine(2);
    // An advert priced this low keeps the machine from popping up. The price is reset before the
    // timed rounds below.
    desktop::Placeholders().interstitial.price = 0.001;
    drive().Wait(62);
    EXPECT_FALSE(IsOpen(kSlot)) << "the advert is too cheap";
    desktop::Placeholders().interstitial.price.reset();

    for (const int wait : {60, 540}) {
        // Stops 20 s short of the expected moment, a margin for the time the previous round took.
        // Press then waits for the window to appear by itself.
        drive().Wait(wait - 20);
        EXPECT_FALSE(IsOpen(kSlot));
        Press("Red3TigerWheelWindow/startBtn");
        drive().Until("it to close", [&] { return !IsOpen(kSlot); });
    }
    EXPECT_EQ(Sent(kDraw), 2u);
    EXPECT_THAT(sandbox().requests("ad/counting").at(0).body,
                testing::ContainsRegex(R"("price":0(\.0)?[,}])"));
    ExpectBalance(static_cast<double>(sandbox().balance()) / 10000);

    // Opened by hand, because it no longer comes by itself. The start is now refused with a toast,
    // and the window has to be closed with its button.
    UI().OpenUI(kSlot);
    Press("Red3TigerWheelWindow/startBtn");
    EXPECT_EQ(Toast(), "今日次数已达上限");
    Press("Red3TigerWheelWindow/DelayCloseBtn/closeBtn");
    EXPECT_FALSE(IsOpen(kSlot));
}

TEST_F(StrategyCTest, TheReelsComeToRestOnTheServersAmount) {
    StartWithSlotMachine();
    struct Case {
        const char *yuan, *digits, *tip;
    };
    // The three reels show hundredths: 1.23 is 123, 2.0999 rounds to 210, and a negative amount
    // becomes 000. For 34.5 the value 3450 is too long, so its last three digits show, while the
    // tip still names the full amount.
    for (const Case& prize : {Case{"1.23", "123", "恭喜获得1.23元"},
                              {"0.05", "005", "恭喜获得0.05元"},
                              {"2.0999", "210", "恭喜获得2.10元"},
                              {"9.99", "999", "恭喜获得9.99元"},
                              {"-1", "000", "恭喜获得0.00元"},
                              {"34.5", "450", "恭喜获得34.50元"}}) {
        SCOPED_TRACE(prize.yuan);
        sandbox().Reply(kDraw, fmt::format(R"({{"playType": 102, "redMoney": {}}})", prize.yuan));
        UI().OpenUI(kSlot);
        Press("Red3TigerWheelWindow/startBtn");
        std::string digits;
        drive().Until("it to close", [&] {
            // Overwritten on each poll, so the last reading before the window closed is kept. The
            // check comes first because ReelDigits needs the window to exist.
            if (IsOpen(kSlot)) digits = ReelDigits();
            return !IsOpen(kSlot);
        });
        EXPECT_EQ(digits, prize.digits);
        EXPECT_EQ(Toast(), prize.tip);
        drive().Wait(0.5);
    }
    EXPECT_EQ(logged("Red3TigerNumRotate Error"), 1) << "only 34.5 has no place on the reels";
}

TEST_F(StrategyCTest, NoAdvertLiesOverAButton) {
    // Gives the advert 3.5 s to appear, then compares its rectangle with those of the window's
    // buttons. It closes the window at the end, so each check starts with the next one freshly
    // opened.
    const auto expectClear = [&](const std::string& window, const std::string& advert) {
        drive().Wait(3.5);
        const engine::Rect view = drive().Get(advert + "/view").ScreenRect();
        for (const Button* button : drive().Get(window).GetAllInChildren<Button>()) {
            // The mask behind a window is a button too.
            if (button->node().ScreenRect().height() >= rt().screenSize().y) continue;
            EXPECT_FALSE(button->node().ScreenRect().Overlaps(view)) << button->node().Path();
        }
        UI().CloseUI(window);
    };
    // A 9:16 screen, a much taller one and a 3:4 one, since the layout shifts with the aspect
    // ratio. The size has to be set before Start launches the game anew.
    for (const glm::ivec2 size : {glm::ivec2(1080, 1920), {1080, 2340}, {1536, 2048}}) {
        SCOPED_TRACE(size.y);
        options.runtime.screenSize = size;
        Start();
        GlobalRedPacketManager::ShowGetRedPacketReward(1, 0, DoubleRewardType::CountDownRed, 1, {}, true);
        expectClear(kReward, "NativePlaceholder");
        UI().OpenUI("Red3ForceNativeWindow");
        expectClear("Red3ForceNativeWindow", "NativePlaceholder");

        ads::AdManager::Instance().showBannerAd();
        for (const char* window : {"Red3Get88Window", "Red3Get100Window", kTen, kSlot,
                                   "Red3ForceNativeWindow", "Red3AutoWindow"}) {
            UI().OpenUI(window);
            expectClear(window, "BannerPlaceholder");
        }
    }
}

TEST_F(StrategyCTest, ChanceTipsWaitUnderAWindowAndANewOneRestartsTheBubble) {
    Start();
    const std::string bubble = "Red3AutoWindow/tip100/desc";
    Press("Red388IconPlane/mainBtn");
    // Both chances are earned while the 88 window is open, so their tips are held back and must
    // come out as one bubble with +2.
    for (int adverts = 0; adverts < 2; ++adverts) {
        RedPacketGlobalConfig::ShowRewardAD("Test", ads::AdShowListener{}, true, true);
        drive().Wait(3);
    }
    Press("Red3Get88Window/closeBtn");
    EXPECT_EQ(drive().Text(bubble), "观看广告成功,抽奖次数+2");

    drive().Wait(1);
    // Arrives while the first bubble is up: the count grows to 3 and the time starts again. The
    // bubble is therefore still there 1.2 s later, and gone after one more second.
    Hooks().showImageTips(Red3ImageTipType::Get100Chance);
    drive().Wait(1.2);
    EXPECT_TRUE(drive().IsVisible(bubble));
    EXPECT_EQ(drive().Text(bubble), "观看广告成功,抽奖次数+3");
    drive().Wait(1);
    EXPECT_FALSE(drive().Get(bubble).activeInHierarchy());
}

}  // namespace
}  // namespace reward
