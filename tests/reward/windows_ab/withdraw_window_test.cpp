/*
 * Drives the withdraw window through its buttons against the sandbox and checks the texts shown,
 * the requests sent and the balance left. A test logs in with a strategy letter and perhaps an
 * account patch, opens the window, presses buttons and confirms the notices. Unmet conditions are
 * listed in a table that feeds one parameterised test. One yuan equals 10000 tickets, so a
 * withdrawal of 0.3 costs 3000.
 */
#include "reward/windows_ab/common/withdraw/withdraw_window.h"

#include "ads/ad_manager.h"
#include "app/showcase/showcase.h"
#include "common_windows_test.h"
#include "desktop/phone.h"

namespace reward {
namespace {

using sandbox::Repeat;
using support::ConfirmNotice, support::TierPath;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

constexpr const char* kPaid = "提现成功,已发放到微信账户";
// With the check-in days that every tier of strategy F asks for.
constexpr const char* kRichAndBound =
    R"({"currentTicket": 60000, "openId": "bound", "cumulateClockInCount": 10})";

class WithdrawWindowTest : public CommonWindowsTest {
protected:
    void OpenWindow() { Open("Red2WithdrawWindow"); }
    std::string Text(const std::string& field) { return drive().Text("Red2WithdrawWindow/" + field); }
    bool Shows(const std::string& field) { return drive().IsVisible("Red2WithdrawWindow/" + field); }
    void PressButton(const std::string& field) { Press("Red2WithdrawWindow/" + field); }

    // Finds the chosen tiers by colour: a selected background has no green. Inactive slots are
    // skipped, and the list form lets a test notice two selections at once.
    std::vector<int> SlotsDrawnSelected() {
        std::vector<int> slots;
        for (int slot = 0; slot < 6; ++slot) {
            const auto* item = drive().Get(TierPath(slot)).Get<Red2WithdrawItem>();
            if (item->node().activeSelf() && item->choseBg->color.g == 0) slots.push_back(slot);
        }
        return slots;
    }
};

TEST_F(WithdrawWindowTest, BindsWeChatThenPaysAndRecordsTheTier) {
    // No openId is given, so the withdrawal has to bind WeChat first. 3500 tickets show as 0.350,
    // and the first tier of 0.3 takes 3000, which leaves 500.
    LogIn("F", R"({"currentTicket": 3500})");
    OpenWindow();
    EXPECT_EQ(Text("ticketMoneyText"), "约0.350元");
    EXPECT_TRUE(Shows("GetCashHandClickEffect"));

    EXPECT_EQ(support::Withdraw(drive()), kPaid);
    EXPECT_EQ(sandbox().balance(), 500);
    EXPECT_EQ(Text("ticketBalanceText"), "500");
    EXPECT_FALSE(Shows("bindWXBtn"));
    EXPECT_TRUE(Shows("cashWXIcon"));
    EXPECT_EQ(Text("tier0/tips"), "已提现");
    // The next tier is chosen, with its notes, and now asks for more than is left.
    EXPECT_THAT(SlotsDrawnSelected(), ElementsAre(1));
    EXPECT_TRUE(Shows("explainDescPlane"));
    PressButton("getCashBtn");
    EXPECT_EQ(ConfirmNotice(drive()), "余额不足");
    PressButton("cashRecordBtn");
    EXPECT_EQ(drive().Text("Red2CashRecordListItem/ticketText"), "0.30元");
}

TEST_F(WithdrawWindowTest, BannerIsAwayWhileItIsOpenAndALateOneLeavesTheButtonFree) {
    LogIn("F");
    ads::AdManager::Instance().showBannerAd();
    OpenWindow();
    EXPECT_FALSE(ads::AdManager::Instance().isShowBanner);
    PressButton("backBtn");
    EXPECT_TRUE(ads::AdManager::Instance().isShowBanner);

    OpenWindow();
    ads::AdManager::Instance().showBannerAd();
    EXPECT_THAT(app::LayoutFaults(), IsEmpty());
}

TEST_F(WithdrawWindowTest, CancelledWeChatLogInSendsNoWithdrawal) {
    LogIn("F", R"({"currentTicket": 3500})");
    desktop::Phone::Instance().settings.weChat = desktop::Answer::Cancel;
    OpenWindow();
    PressButton("getCashBtn");
    Press("Red2BindWXWindow/bindBtn");
    EXPECT_EQ(ConfirmNotice(drive()), "微信绑定失败");
    EXPECT_THAT(sandbox().requests("wechat/cash"), IsEmpty());
}

TEST_F(WithdrawWindowTest, RefusedOrFailedWithdrawalLeavesTheBalanceAndTheSelection) {
    LogIn("F", kRichAndBound);
    OpenWindow();
    // Both faults last for one request, so the third press goes through. The tier is not picked
    // again after the first try: the later presses rely on slot 2 still being selected. Its 2.0
    // yuan then take 20000 from 60000.
    sandbox().Refuse("wechat/cash", Repeat::Once);
    EXPECT_NE(support::Withdraw(drive(), 2), kPaid);
    sandbox().Fail("wechat/cash", Repeat::Once);
    PressButton("getCashBtn");
    EXPECT_EQ(Text("ticketBalanceText"), "60000");
    EXPECT_THAT(SlotsDrawnSelected(), ElementsAre(2));

    PressButton("getCashBtn");
    EXPECT_THAT(ConfirmNotice(drive()), HasSubstr("提现成功"));
    EXPECT_EQ(sandbox().balance(), 40000);
    EXPECT_EQ(Text("tier2/remainCount"), "剩余2次");
}

TEST_F(WithdrawWindowTest, ReplyAfterClosingStillTakesTheMoneyOff) {
    LogIn("F", kRichAndBound);
    OpenWindow();
    // The button is tapped directly and the window closed straight after, so the reply finds no
    // window. The notice and the deduction of 3000 from the client's account must not depend on
    // it.
    drive().Get("Red2WithdrawWindow/getCashBtn").Get<Button>()->OnTap({});
    UI().CloseUI("Red2WithdrawWindow");
    EXPECT_EQ(ConfirmNotice(drive()), kPaid);
    EXPECT_EQ(account().currentTicket, 57000);
}

TEST_F(WithdrawWindowTest, WeeklyTierCountsTheDaysOnceItIsUsed) {
    LogIn("F", kRichAndBound);
    OpenWindow();
    EXPECT_EQ(Text("tier1/remainCount"), "每周一次");
    support::Withdraw(drive(), 1);
    // The number depends on the weekday, so any digit from 0 to 6 is accepted. Seven days later it
    // is the next week whatever today is, and the tier is open again.
    EXPECT_THAT(Text("tier1/remainCount"), testing::MatchesRegex("[0-6]天后提现"));

    rt().clock().SetNowMillis(rt().clock().NowMillis() + 7 * framework::GameUtils::DAY_IN_MILLIS);
    Settle();
    EXPECT_EQ(Text("tier1/remainCount"), "每周一次");
}

TEST_F(WithdrawWindowTest, ChoosesThePayableTierByPositionAndSurvivesShorterTables) {
    LogIn("F", R"({"currentTicket": 7000, "openId": "bound"})", R"({"pages": {"cashPage": [
        {"cashId": 1, "cashAmount": 5}, {"cashId": 7, "cashAmount": 0.7}]}})");
    OpenWindow();
    // The balance of 7000 covers 0.7 but not 5, so the second row is chosen: slot 1, though its
    // cashId is 7. The table has two rows, so slot 2 is hidden.
    EXPECT_THAT(SlotsDrawnSelected(), ElementsAre(1));
    EXPECT_FALSE(Shows("tier2"));

    // A copy, because the next line replaces the table and the full one is put back later. With
    // one row left, the selected position 1 no longer exists, and the window must ask for a
    // choice.
    const std::vector<NewCash1Template> page = tables().GetCashPage();
    tables().SetCashPage({page.front()});
    RedPacketFEvent::CashNumChange->BroadCastEvent();
    PressButton("getCashBtn");
    EXPECT_EQ(ConfirmNotice(drive()), "请先选择提现金额");

    // As a float, this balance would fall short of 0.7.
    tables().SetCashPage(page);
    RedPacketFEvent::CashNumChange->BroadCastEvent();
    EXPECT_THAT(support::Withdraw(drive(), 1), HasSubstr("提现成功"));
    EXPECT_EQ(sandbox().balance(), 0);
}

TEST_F(WithdrawWindowTest, RecordShowsTheNewestEntryFirstOnTheTwentyFourHourClock) {
    LogIn("B");
    sandbox().Reply("money/record", R"({"moneyRecord": [
        {"param": 800, "balance": 900, "recordType": -1, "createTime": 0},
        {"param": 0.3, "balance": 1.2, "recordType": 7, "createTime": 1709964300000}]})");
    OpenWindow();
    PressButton("cashRecordBtn");
    const auto row = [&](const std::string& path) {
        return drive().Text("Red2CashRecordWindow/content/" + path);
    };
    // 1709964300000 is 06:05 UTC, shown as 14:05 at UTC+8. The reply lists this entry last, yet it
    // comes in row 0.
    EXPECT_EQ(row("0/dateText"), "2024-3-9 14:05:00");
    EXPECT_EQ(row("0/numText"), "￥-0.30");
    EXPECT_EQ(row("1/numText"), "金币+800");
    EXPECT_EQ(row("1/balanceText"), "900金币");
}

TEST_F(WithdrawWindowTest, GoldIsConvertedAfterAFailedTry) {
    LogIn("B", R"({"currentGold": 15000, "currentMoney": 1})");
    OpenWindow();
    PressButton("convertBtn");
    EXPECT_EQ(drive().Text("Red2ConvertGoldWindow/showDesc"), "可兑换现金1.5元");
    // 10000 gold make one yuan, so 15000 bring 1.5. The first press fails and leaves the window
    // open for the second, which adds 1.5 to the 1 already held.
    sandbox().Fail("gold/convert", Repeat::Once);
    Press("Red2ConvertGoldWindow/convertBtn");
    Press("Red2ConvertGoldWindow/convertBtn");
    EXPECT_FALSE(drive().IsVisible("Red2ConvertGoldWindow"));
    EXPECT_EQ(Text("moneyBalanceText"), "￥2.50");
    EXPECT_EQ(Text("goldBalanceText"), "0");
}

// In the puzzle, whose adverts really show.
TEST_F(WithdrawWindowTest, LaterWithdrawalsWaitForAnInterstitialOnlyWhenThereIsOne) {
    LogIn("", kRichAndBound);
    support::WatchAnyAdverts(drive());
    const auto request = [&](int slot) {
        PressButton("tier" + std::to_string(slot) + "/clickBtn");
        PressButton("getCashBtn");
    };
    OpenWindow();
    request(0);
    EXPECT_THAT(sandbox().requests("wechat/cash"), SizeIs(1));
    ConfirmNotice(drive());

    // Unlike the first withdrawal, this one is held back until the advert has been watched, so the
    // count is still 1 here.
    request(2);
    EXPECT_THAT(sandbox().requests("wechat/cash"), SizeIs(1));
    support::WatchAdvert(drive());
    ConfirmNotice(drive());

    // With no interstitial ready the request goes out at once. The three withdrawals take 3000 +
    // 20000 + 20000 from 60000, which leaves 17000.
    desktop::Placeholders().interstitial.ready = false;
    request(2);
    EXPECT_EQ(sandbox().balance(), 17000);
}

// One unmet condition: the account that causes it, the tier tried, the notice expected on
// pressing, and the text field that explains it in the window.
struct ConditionCase {
    const char* name;
    const char* letter;
    const char* accountPatch;
    int slot;
    const char* refusal;
    const char* field;  // null: the conditions are hidden
    const char* explanation;
};

// The numbers follow from the patches: 1 of 3 songs leaves 2 to go, 5 of 20 leaves 15. Where
// packets at 4/8 and videos at 0/2 are both unmet, the notice names the videos. The balance is
// judged first, so 0.2 yuan against a tier of 0.3 hides the conditions.
const ConditionCase kConditionCases[] = {
    {"BalanceOverridesTheRest", "B", R"({"currentMoney": 0.2})", 0, "余额不足", nullptr, nullptr},
    {"Newcomer", "B", R"({"currentMoney": 9, "totalPassCount": 1})", 0, "猜对3首歌即可提现\n还差2首",
     "newbieExplainDesc", "新手专享,猜对3首歌曲,且余额充足即可提现\n[当前已猜对歌曲数目]1首"},
    {"ClockIn", "B", R"({"currentMoney": 9, "cumulateClock": 1})", 3, "连续打卡3天才能提现，还差2天打卡",
     "dakaExplainProgressDesc", "打卡1/3"},
    {"PassCount", "B", R"({"currentMoney": 9, "totalPassCount": 5})", 2,
     "猜对20首歌曲,且余额充足即可提现还差15首", "newbieExplainTitle", "2.0元提现说明:"},
    {"NextDay", "C", R"({"currentMoney": 9, "cashedIdList": "[0]"})", 1, "明日登录,立即提现",
     "newbieExplainDesc", "明日登录,立即提现"},
    {"OrderOfC", "C", R"({"currentMoney": 9})", 2, "请先提现前面的档位", "newbieExplainDesc",
     "请先提现前面的档位"},
    {"SecondConditionNamesTheRefusal", "D",
     R"({"currentMoney": 9, "totalPassCount": 4, "cashedIdList": "[0]"})", 1, "再观看2次视频后可提现",
     "newbieExplainDesc", "累计获得红包4/8,观看视频0/2次"},
    {"OrderOfD", "D", R"({"currentMoney": 9})", 1, "请先提现前面的档位", "newbieExplainDesc",
     "请先提现前面的档位"},
};

class WithdrawConditionTest : public WithdrawWindowTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(WithdrawConditionTest, UnmetConditionIsExplainedAndNothingIsSent) {
    const ConditionCase& given = GetParam();
    LogIn(given.letter, given.accountPatch);
    // Bound beforehand, so that a press is stopped by the condition and not by the WeChat window.
    account().openId = "bound";
    OpenWindow();
    EXPECT_EQ(support::Withdraw(drive(), given.slot), given.refusal);
    EXPECT_THAT(sandbox().requests("wechat/cash"), IsEmpty());
    if (!given.field) {
        EXPECT_FALSE(Shows("explainPlane"));
        return;
    }
    EXPECT_TRUE(Shows(given.field));
    EXPECT_EQ(Text(given.field), given.explanation);
}

INSTANTIATE_TEST_SUITE_P(, WithdrawConditionTest, testing::ValuesIn(kConditionCases),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace reward
