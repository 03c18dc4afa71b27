/*
 * Checks which withdrawal tiers a player is offered, how a withdrawal ends, and the captions and
 * pictures that go with both. Most tests set the tier page and account fields, call
 * RefreshCanCashList and read canCashList, which holds positions in the page counted from 0, not
 * ids. Plain assignments to the account do not refresh that list, so the call has to follow them.
 * The withdrawal tests go through the sandbox instead and need Settle before results are read.
 */
#include "core_test.h"

namespace reward {
namespace {

using namespace testing;
using RewardWalletTest = RewardCoreTest;

TEST_F(RewardWalletTest, SevenThousandTicketsMeetASevenJiaoTier) {
    Start();
    tables().SetCashPage({{.cashId = 0, .cashAmount = 0.3}, {.cashId = 1, .cashAmount = 0.7}});
    // Both balances would cover the 0.3 tier, but its num of 0 keeps it out. The step from 6999 to
    // 7000 tickets thus decides about the 0.7 tier alone.
    account().cashModelList = R"([{"id": 0, "num": 0}, {"id": 1, "num": 1}])";
    account().currentTicket = 6999;
    controller().RefreshCanCashList();
    EXPECT_THAT(controller().canCashList, IsEmpty());
    account().currentTicket = 7000;
    controller().RefreshCanCashList();
    EXPECT_THAT(controller().canCashList, ElementsAre(1));
}

TEST_F(RewardWalletTest, TiersOnOfferFollowTheStrategy) {
    Start("B");
    // Under B, type 1 compares needClock with the 5 passes, so 5 qualifies and 6 does not; type 2
    // compares it with the 2 days clocked. The last tier costs 1.01, just over the balance of 1.
    const std::vector<NewCash1Template> page = {
        {.id = 1, .cashId = 11, .cashAmount = 1, .needClock = 5, .cashType = 1},
        {.id = 2, .cashId = 12, .cashAmount = 1, .needClock = 6, .cashType = 1},
        {.id = 3, .cashId = 13, .cashAmount = 1, .needClock = 2, .cashType = 2},
        {.id = 4, .cashId = 14, .cashAmount = 1, .needClock = 0, .cashType = 2},
        {.id = 5, .cashId = 15, .cashAmount = 1, .cashType = 4},
        {.id = 6, .cashId = 16, .cashAmount = 1.01, .cashType = 1},
    };
    account().currentMoney = 1;
    account().totalPassCount = 5;
    account().cumulateClock = 2;
    account().cashedIdList = "[5]";
    // The list mixes two kinds of number on purpose. C matches cashId, so 14 offers position 3; D
    // matches id, so 2 offers position 1.
    account().clockedCashIdList = "[2, 5, 6, 14]";
    // D comes last because DTenSignCanCash is read after the loop, while D is still in force.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"B", {0, 2}}, {"C", {3}}, {"E", {}}, {"D", {1}}};
    for (const auto& [letter, offered] : cases) {
        CGBase::SetUserStrategy(letter);
        tables().SetCashPage(page);
        controller().RefreshCanCashList();
        EXPECT_EQ(controller().canCashList, offered) << letter;
    }
    EXPECT_TRUE(controller().DTenSignCanCash);

    // A list that cannot be parsed counts as empty, so the offer is cleared and does not keep D's
    // earlier result.
    account().clockedCashIdList = "[2,";
    controller().RefreshCanCashList();
    EXPECT_THAT(controller().canCashList, IsEmpty());
}

TEST_F(RewardWalletTest, UnderCTheHintNamesWhatTheNextTierNeeds) {
    Start("C");
    tables().SetCashPage({{.cashId = 1, .conditionType0 = 4},
                          {.cashId = 2, .conditionType0 = 2, .conditionValue0 = 7},
                          {.cashId = 3, .conditionType0 = 3}});
    account().cumulateClock = 2;
    // The hint follows the first tier not yet withdrawn. With tier 1 gone, tier 2 asks for 7 days,
    // and 2 are done, so 5 are missing. Tier 3 has no hint of its own until it is listed as
    // qualified, when it can be withdrawn at once.
    const std::array<const char*, 3> cases[] = {{"", "", "<color=#F09C2E>明日</color>登录，立即提现"},
                                                {"[1]", "", "连续打卡7天才能提现，还差5天打卡"},
                                                {"[1,2]", "", ""},
                                                {"[1,2]", "[3]", "可立即提现"}};
    for (const auto& [withdrawn, qualified, hint] : cases) {
        account().cashedIdList = withdrawn;
        account().clockedCashIdList = qualified;
        controller().RefreshCanCashList();
        EXPECT_EQ(controller().canCashTips, hint);
    }
}

TEST_F(RewardWalletTest, SecondWithdrawalIsDroppedAndTheFirstRefreshesTheOptions) {
    sandbox().PatchAccount(R"({"currentTicket": 11000, "openId": "bound"})");
    Start();
    EXPECT_THAT(controller().canCashList, ElementsAre(0, 1));
    std::string ended;
    CGWechatCash::SendStaticMsg(0, [&] { ended += "first"; });
    // Sent while the first is still under way, so it is dropped together with its end action and
    // never reaches the server.
    CGWechatCash::SendStaticMsg(1, [&] { ended += "second"; });
    Settle();
    EXPECT_EQ(sent("//f/wechat/cash"), 1u);
    EXPECT_EQ(ended, "first");
    // The 0.3 tier costs 3000 of the 11000 tickets. The offer is worked out anew from the reply,
    // without a call from the test.
    EXPECT_EQ(account().currentTicket, 8000);
    EXPECT_THAT(controller().canCashList, IsEmpty());
    EXPECT_THAT(TakeOpened(), ElementsAre("Red2TipsWindow"));
    EXPECT_THAT(lastParams().desc, StartsWith("提现成功"));
    EXPECT_EQ(logged("Tracking setryzf-0.3"), 1);
}

TEST_F(RewardWalletTest, RefusedWithdrawalLeavesTheBalance) {
    sandbox().PatchAccount(R"({"currentTicket": 3000})");
    Start();
    // The reply carries no balance, so the 3000 tickets must come through its handling untouched.
    Answer("wechat/cash", R"({"result": false})");
    CGWechatCash::SendStaticMsg(0, [] { ADD_FAILURE() << "the end action is for success"; });
    Settle();
    EXPECT_EQ(lastParams().desc, "提现失败");
    EXPECT_EQ(account().currentTicket, 3000);
}

TEST_F(RewardWalletTest, CashPicturesGoByAmount) {
    const auto picture = [](double yuan) { return controller().GetCashSpriteByMoney(yuan); };
    // Amounts match with a tolerance of at least 0.0005 but less than 0.01. Without a match, 10.01
    // gets the same picture as 0.3, and that picture does exist.
    EXPECT_EQ(picture(10.0005), picture(10));
    EXPECT_NE(picture(10.01), picture(10));
    EXPECT_EQ(picture(10.01), picture(0.3));
    EXPECT_TRUE(picture(0.3));
}

TEST_F(RewardWalletTest, CaptionsOfTiersAndRecords) {
    // The same field can mean different things: cashType 1 has a caption under F and none under D.
    // Under C, a value of 2 without a condition type reads as the next day, while 3 is written out
    // as a number of days.
    const std::tuple<const char*, NewCash1Template, const char*> tiers[] = {
        {"C", {.conditionType0 = 1, .conditionValue0 = 9}, "通9关"},
        {"C", {.conditionType0 = 2, .conditionValue0 = 3}, "3日打卡"},
        {"C", {.conditionValue0 = 2}, "次日"},
        {"C", {.conditionValue0 = 3}, "注册3天"},
        {"D", {.cashAmount = 100}, "新人专享"},
        {"D", {.cashAmount = 0.3, .cashType = 1}, ""},
        {"B", {.needClock = 7, .cashType = 2}, "7天打卡"},
        {"F", {.cashType = 1}, "新手专属"},
    };
    for (const auto& [letter, tier, caption] : tiers) {
        CGBase::SetUserStrategy(letter);
        EXPECT_EQ(tier.GetTips(), caption);
    }
    // The sign chooses between red packet and gold, so 3 and -3 share their first word, and types
    // without a label of their own count as game income. INT_MIN has no positive counterpart in an
    // int, so simply negating it would overflow.
    const std::pair<int, const char*> records[] = {
        {3, "签到红包"}, {-3, "签到金币"}, {-7, "提现到账"}, {12, "游戏红包"}, {INT_MIN, "游戏金币"}};
    for (const auto& [type, caption] : records) EXPECT_EQ(MoneyRecordEntity::GetRecordDesc(type), caption);
}

}  // namespace
}  // namespace reward
