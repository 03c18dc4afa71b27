/*
 * Plays finished levels against the sandbox server and checks what the player gets: account
 * totals, windows, badges and adverts. Pass sends one report and returns the windows it led to,
 * while CloseReward runs the action stored with the last reward window, from which further windows
 * may follow. The strategy letter given to Start selects the behaviour under test. Replies are
 * either scripted with Answer or left to the sandbox.
 */
#include "core_test.h"

namespace reward {
namespace {

using namespace testing;

class RewardPassTest : public RewardCoreTest {
protected:
    // The windows that the reply opens.
    std::vector<std::string> Pass(const char* reply = nullptr) {
        // Windows left from earlier steps are thrown away here, so the result belongs to this pass
        // alone.
        TakeOpened();
        if (reply) Answer("gamepass", reply);
        controller().SendGamePass(3, 4);
        Settle();
        return TakeOpened();
    }
    // ASSERT_TRUE needs a function that returns void. On failure it leaves this function, but the
    // calling test goes on.
    void CloseReward() {
        const engine::Action action = lastParams<Red2GetCashRewardParams>().closeAction;
        ASSERT_TRUE(action);
        action();
    }
};

TEST_F(RewardPassTest, UnderFAPassOffersAPacketWhichPaysTickets) {
    // With both numbers equal the payout is certain to be 500, so the window and the account can
    // be compared exactly.
    sandbox().PatchTable("strategy_f", R"({"rules": {"levelTickets": [500, 500]}})");
    Start();
    EXPECT_THAT(Pass(), ElementsAre("Red6RequestRedPacketWindow"));
    EXPECT_EQ(lastBody("/f/gamepass")["playerLevel"].AsInt(), 4);
    EXPECT_EQ(account().totalPassCount, 1);

    CGRed6RequestRed::SendStaticMsg(Red6DividentType::Level, 0.02, "source", 0);
    Settle();
    EXPECT_EQ(lastParams<Red6ReceiveRedPacketParams>().TicketNum, 500);
    EXPECT_EQ(account().currentTicket, 500);
    EXPECT_THAT(RedDotRedPoint::GetDotRedPointData(Red2RedPointType::Red6Daka)->redPointShow,
                StartsWith("1/"));
}

TEST_F(RewardPassTest, FailedPacketRequestRearmsTheReport) {
    Start();
    int over = 0;
    RedPacketFEvent::GamePassRedPacketOver->AddEventHandler(rt(), [&] { ++over; });
    // A refused request must still broadcast the end of the packet, and exactly once, or whoever
    // waits for it would wait on.
    sandbox().Refuse("divident");
    CGRed6RequestRed::SendStaticMsg(Red6DividentType::Level, 0, "", 0);
    Settle();
    EXPECT_EQ(over, 1);
}

TEST_F(RewardPassTest, IgnoredAndAntiAddictionRepliesLeaveTheAccount) {
    Start();
    // Result 2 keeps the total of 9 out of the account, yet the captcha flag in the same reply is
    // still obeyed.
    EXPECT_THAT(Pass(R"({"result": 2, "totalPassCount": 9, "needCaptcha": true})"), IsEmpty());
    drive().Wait(2);
    EXPECT_EQ(sent("/f//captcha/check"), 1u);
    EXPECT_THAT(Pass(R"({"indulgeState": true, "totalPassCount": 9})"),
                ElementsAre("RedPacketFangChenMiWindow"));
    EXPECT_EQ(account().totalPassCount, 0);
}

TEST_F(RewardPassTest, UnderBTheFirstPassHasItsOwnNoticeAndLaterOnesOrderAdverts) {
    Start("B");
    EXPECT_THAT(Pass(R"({"totalPassCount": 1, "redMoney": 0.3, "needPassForExchangeCash": 4})"),
                ElementsAre("Red2FirstRewardWindow"));
    EXPECT_EQ(lastParams().desc,
              "<size=50>获得现金奖励<color=#E9FC44>0.3</color>元</size>\n\n"
              "距离下次提现机会,还差<color=#E9FC44>4</color>首歌");
    // An explicit result of 0 opens nothing, even with money in the reply.
    EXPECT_THAT(Pass(R"({"totalPassCount": 2, "result": 0, "redMoney": 1})"), IsEmpty());

    // Bonus type 1 pays gold, so the window must show 20 from gold and not 9 from redMoney.
    EXPECT_THAT(Pass(R"({"totalPassCount": 3, "bonusType": 1, "gold": 20, "redMoney": 9, "currentGold": 70,
                         "hadAdShow": 2})"),
                ElementsAre("Red2GetCashRewardWindow"));
    EXPECT_EQ(lastParams<Red2GetCashRewardParams>().money, 20);
    EXPECT_EQ(CGBase::GetPlayerGold(), 70);
    CloseReward();
    // The hadAdShow values 2 and then 1 account for the last two entries in heard, in that order.
    Pass(R"({"totalPassCount": 4, "hadAdShow": 1})");
    CloseReward();
    EXPECT_THAT(game->heard, ElementsAre("account", "GamePassServerCtrl", "GamePassServerCtrlInter"));
}

TEST_F(RewardPassTest, UnderDTheGuideComesOnceAndTheWelfareWindowOnceADay) {
    Start("D");
    tables().SetCashPage({{.id = 1, .cashAmount = 0.3, .cashType = 1}});
    game->config->red3_isOpen100Plane = false;
    // Each call plays the same pass, closes its reward and waits, because the windows of interest
    // come after the close.
    const auto windowsAfterReward = [&] {
        EXPECT_THAT(
            Pass(R"({"redMoney": 1, "currentMoney": 1, "todayPassCount": 15, "clockedCashIdList": "[1]"})"),
            ElementsAre("Red4GetCashRewardWindow"));
        CloseReward();
        drive().Wait(0.6);
        return TakeOpened();
    };
    EXPECT_THAT(windowsAfterReward(), ElementsAre("Red2FirstRewardWindow", "Red4FuLiWindow"));
    EXPECT_THAT(windowsAfterReward(), IsEmpty());
    // A day later the welfare window is due again, but an interval of 0 holds it back. With 5 it
    // opens, today's count being 15.
    rt().clock().SetNowMillis(rt().clock().NowMillis() + 86'400'000);
    game->config->red4_GamePassOpenWindowInterval = 0;
    EXPECT_THAT(windowsAfterReward(), IsEmpty());
    game->config->red4_GamePassOpenWindowInterval = 5;
    EXPECT_THAT(windowsAfterReward(), ElementsAre("Red4FuLiWindow"));
}

TEST_F(RewardPassTest, UnderEAPassThatQualifiesATierAnnouncesItOnce) {
    Start("E");
    const int id = tables().clockCashPage.at(0).GetId();
    for (int pass = 1; pass <= 2; ++pass) {
        // Both passes return the same tier id, so the second has nothing new to announce. Doubled
        // braces are how fmt writes a literal brace.
        Answer("red/trigger", fmt::format(R"({{"totalClock": 1, "clockedCashIdList": "[{}]"}})", id));
        controller().CheckRedPacket(pass);
        Settle();
    }
    EXPECT_THAT(TakeOpened(), ElementsAre("Red5CanCashTipsWindow"));
    EXPECT_EQ(account().totalClock, 1);
}

TEST_F(RewardPassTest, RewardedAdvertIsCountedASecondAfterItClosesUnlessANoticeBarsIt) {
    Start();
    int closes = 0;
    const auto watch = [&] {
        return RedPacketGlobalConfig::ShowRewardAD(
            "Test", [&](const ads::AdInfo&) { ++closes; }, true, true);
    };
    EXPECT_TRUE(watch());
    drive().Wait(0.9);
    EXPECT_EQ(sent("ad/counting"), 0u);
    // Together the waits make 1.2 seconds, just past the one-second delay that still held at 0.9.
    drive().Wait(0.3);
    EXPECT_EQ(account().totalAdCount, 1);

    // The adTips text of this reply bars the next advert: the call returns false, shows the text
    // and leaves the close count at 1.
    Answer("divident", R"({"dividentType": 2, "adTips": "too many"})");
    CGRed6RequestRed::SendStaticMsg(Red6DividentType::Bubble, 0, "", 0);
    Settle();
    EXPECT_FALSE(watch());
    EXPECT_EQ(lastParams().desc, "too many");
    EXPECT_EQ(closes, 1);
}

TEST_F(RewardPassTest, OverlappingAdvertCountsEachRunTheirOwnEndAction) {
    Start("D");
    std::vector<int> ended;
    for (int type : {CGADCount::kRewardedVideo, CGADCount::kWelfareWatch}) {
        // Both requests go out before Settle, so their replies overlap. The type is captured by
        // value, and an action handed the other request's reply would add nothing.
        CGADCount::SendStaticMessage(0, true, 0, type, [&, type](const GCADCount& reply) {
            if (reply.adType == type) ended.push_back(type);
        });
    }
    Settle();
    EXPECT_THAT(ended, UnorderedElementsAre(1, 5));
    EXPECT_GT(account().welfareExp, 0);
}

}  // namespace
}  // namespace reward
