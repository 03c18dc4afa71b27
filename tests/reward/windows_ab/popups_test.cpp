/*
 * Plays through notices, rewards, certification and the money bars as a player would, by tapping
 * buttons and reading texts. Sandbox replies and faults are set before the tap that sends the
 * request. Bars are added by hand and listen to the account, so they show whether a reward arrived
 * even after its window has closed.
 */
#include "common_windows_test.h"
#include "reward/core/window_hooks.h"
#include "reward/windows_ab/common/top_bars/top_planes.h"

namespace reward {
namespace {

using sandbox::Repeat;
using testing::IsEmpty, testing::SizeIs;

class PopUpsTest : public CommonWindowsTest {
protected:
    void OpenReward(double amount, int bonusType, DoubleRewardType type, Action onClose = {}) {
        Open("Red2GetCashRewardWindow",
             std::make_shared<Red2GetCashRewardParams>(amount, bonusType, type, onClose));
    }
    template <class Bar>
    Bar& AddBar() {
        // The prefab is looked up by the class name, so a bar's class and its prefab must be named
        // alike.
        return *engine::Instantiate("Prefabs/" + engine::ClassName<Bar>(), UI().uiRoot).template Get<Bar>();
    }
    void Certify(const std::string& name, const std::string& number) {
        for (const auto& [field, text] : {std::pair{"realName", name}, {"cardNo", number}}) {
            // The tap gives the field the focus that typed text needs.
            drive().Tap(std::string("CertificationWindow/") + field);
            drive().Type(text);
        }
        Press("CertificationWindow/certificationBtn");
    }
};

TEST_F(PopUpsTest, OnlyTheConfirmButtonRunsANoticesAction) {
    LogIn("B");
    int runs = 0;
    for (const auto& [button, expected] : {std::pair{"closeBtn", 0}, {"confirmBtn", 1}}) {
        Open("Red2TipsWindow", std::make_shared<Red2TipsWindowParameterBase>("你好", "", [&] { ++runs; }));
        Press(std::string("Red2TipsWindow/") + button);
        EXPECT_FALSE(drive().IsVisible("Red2TipsWindow"));
        EXPECT_EQ(runs, expected);
    }
}

TEST_F(PopUpsTest, RewardCanBeClosedAfterThreeSecondsAndAnEmptyPassAtOnce) {
    LogIn("B");
    int closes = 0;
    OpenReward(0.5, 0, DoubleRewardType::GamePass, [&] { ++closes; });
    EXPECT_EQ(drive().Text("Red2GetCashRewardWindow/rewardNum"), "+0.50元");
    // Together with the settling in Open this ends in the last of the three seconds: the count
    // reads 1 and the close button is still hidden.
    drive().Wait(2);
    EXPECT_EQ(drive().Text("Red2GetCashRewardWindow/imageCloseCount"), "1");
    EXPECT_FALSE(drive().IsVisible("Red2GetCashRewardWindow/textCloseBtn"));
    drive().Wait(1);
    Press("Red2GetCashRewardWindow/textCloseBtn");
    EXPECT_EQ(closes, 1);

    drive().Wait(3);
    OpenReward(0, 0, DoubleRewardType::GamePass, [&] { ++closes; });
    // With an amount of 0 there is nothing to double, so the button just closes the window. The
    // close action runs, but no request is sent.
    Press("Red2GetCashRewardWindow/adRewardBtn");
    EXPECT_EQ(closes, 2);
    EXPECT_THAT(sandbox().requests("double/reward"), IsEmpty());
}

TEST_F(PopUpsTest, DoubledGoldIsShownAsGoldAfterAFailedTry) {
    LogIn("B");
    auto& bar = AddBar<Red2GoldTopPlane>();
    OpenReward(300, kGoldBonusType, DoubleRewardType::Sign);
    const Weak<Text> amount = drive().Get("Red2GetCashRewardWindow/rewardNum").Get<Text>();
    sandbox().Reply("double/reward", R"({"bonusType": 1, "gold": 300, "currentGold": 600})");
    // The single failure takes the first press, and the lasting reply set above serves the second.
    // In between, the window must stay open with its amount unchanged.
    sandbox().Fail("double/reward", Repeat::Once);
    Press("Red2GetCashRewardWindow/adRewardBtn");
    EXPECT_EQ(amount->text(), "+300金币");

    Press("Red2GetCashRewardWindow/adRewardBtn");
    EXPECT_FALSE(drive().IsVisible("Red2GetCashRewardWindow"));
    EXPECT_EQ(drive().Text("Red2GetADRewardWindow/desc"), "获得翻倍奖励 +300金币");
    drive().Wait(5);
    EXPECT_FALSE(drive().IsVisible("Red2GetADRewardWindow"));
    // The window shows the gain of 300, the bar the new balance of 600 from currentGold.
    EXPECT_EQ(bar.goldText->text(), "600");
}

TEST_F(PopUpsTest, DoublingThatArrivesAfterClosingStillReachesTheBar) {
    LogIn("B");
    auto& bar = AddBar<Red2CashTopPlane>();
    OpenReward(0, 0, DoubleRewardType::Sign);
    sandbox().Reply("double/reward", R"({"redMoney": 0.5, "currentMoney": 1})");
    // The button is called directly because Press would settle, and the reply would then arrive
    // before the window closes.
    drive().Get("Red2GetCashRewardWindow/adRewardBtn").Get<Button>()->OnTap({});
    UI().CloseUI("Red2GetCashRewardWindow");
    drive().Wait(3);
    EXPECT_EQ(bar.moneyText->text(), "1.00元");
}

TEST_F(PopUpsTest, CashBarRollsToTheTicketsValueAndIsTheTargetWhileEnabled) {
    LogIn("F", R"({"currentTicket": 10000})");
    auto& bar = AddBar<Red2CashTopPlane>();
    EXPECT_EQ(bar.moneyText->text(), "1.000元");
    account().SetCurrentTicket(40000, true);
    // Under F the bar goes by tickets, so this 99 must not show up in it.
    account().SetCurrentMoney(99, true);
    drive().Wait(0.5);
    // The roll from 1 to 4 is a third done after 0.5 s, which gives about 2; by 1.6 s it has
    // ended.
    EXPECT_NEAR(std::stod(bar.moneyText->text()), 2, 0.05);
    drive().Wait(1.1);
    EXPECT_EQ(bar.moneyText->text(), "4.000元");

    EXPECT_EQ(Hooks().cashBars.Last(), &bar.node());
    // A disabled bar must give up its place as the target, or rewards would fly to something out
    // of sight.
    bar.node().SetActive(false);
    EXPECT_NE(Hooks().cashBars.Last(), &bar.node());
}

TEST_F(PopUpsTest, CertificationSendsOnlyAValidNumberAndCanBeRetried) {
    constexpr const char* kValidNumber = "11010519491231002X";
    LogIn("F");
    // Set explicitly because the last check counts log lines and would prove nothing if Info lines
    // were filtered out.
    rt().log().SetFilter(engine::LogLevel::Info);
    Open("CertificationWindow");
    // The first 17 digits are those of the valid number, but their check character is X, not 1.
    // The mistake is caught before anything is sent.
    Certify("张三", "110105194912310021");
    EXPECT_EQ(Toast(), "无效身份证");
    EXPECT_THAT(sandbox().requests("certification"), IsEmpty());

    drive().Wait(3);
    sandbox().Fail("certification", Repeat::Once);
    Certify("张三", kValidNumber);
    // The failed try leaves the window open with its fields filled, so a second press is enough
    // and makes two requests in all.
    Press("CertificationWindow/certificationBtn");
    EXPECT_THAT(sandbox().requests("certification"), SizeIs(2));
    EXPECT_FALSE(drive().IsVisible("CertificationWindow"));
    // Neither the name nor the number may reach the log, not even through the failed request.
    EXPECT_EQ(logged("张三") + logged(kValidNumber), 0);
}

TEST_F(PopUpsTest, ConfirmingTheCertificationNoticeQuits) {
    LogIn("F");
    Open("CertificationTipsWindow",
         std::make_shared<Red2TipsWindowParameterBase>("未成年人无法参与", "确定"));
    // Tapped without the settling of Press, since the app is asked to quit here.
    drive().Tap("CertificationTipsWindow/confirmBtn");
    EXPECT_TRUE(rt().quitRequested());
}

}  // namespace
}  // namespace reward
