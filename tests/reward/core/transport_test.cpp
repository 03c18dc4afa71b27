/*
 * Covers the way of a request from its JSON text, signature and path to the reply, its handlers
 * and its failures. The codec, header and path tests call the static functions directly, while the
 * rest start a player and send through the sandbox, which can be told to answer, garble, fail or
 * stall. Sending only queues work: replies reach handlers as frames pass, so handlers are attached
 * and faults set before Settle, Wait or Frame. Handlers are kept by reply class, so requests of
 * the same class affect each other.
 */
#include "core_test.h"
#include "reward/core/net/network_manager.h"
#include "reward/core/services/tips_manager.h"

namespace reward {
namespace {

using namespace testing;
using Transport = RedPacketNetworkManager;
using RewardTransportTest = RewardCoreTest;

constexpr const char* kJson =
    R"({"userID":7,"userType":"F","time":1700000000000,"maxPassId":3,"playerLevel":4,"passType":0})";

// Two digits for each byte, so that control bytes in an encoded body can be compared and read in a
// failure message.
std::string Hex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

// The expected values come from base64, md5sum and a few lines of Python.
TEST_F(RewardTransportTest, CodecAndSignatureMatchFixedVectors) {
    const std::string body = Transport::MessageEncode(kJson, "1700000000000");
    EXPECT_EQ(
        Hex(body),
        "554878025707604e6b6c102b0c2e2635795f64496e6d7c625d61032e0a2e2a2f635e7943795e6240526765597f5a7401"
        "7e7074417a7c78360f0705320b7470417a59045e527e7b2921700a0f1c727e067d494759537748585567664866746207"
        "6c604f500e2812370c28725951007a60536f7a5508282c3323170c0a");
    // Decoding needs the same time text that was used for encoding. A body cut to nine bytes gives
    // nullopt, not part of a text.
    EXPECT_EQ(Transport::MessageDecode(body, "1700000000000"), kJson);
    EXPECT_EQ(Transport::MessageDecode(body.substr(0, 9), "1700000000000"), std::nullopt);

    // The shared fields are set by hand so that the JSON equals kJson to the byte. The expected
    // signature belongs to exactly that text, so a change in field order or spacing would spoil
    // it.
    CGGamePass request(3, 4);
    request.userID = 7;
    request.userType = "F";
    request.time = 1'700'000'000'000;
    EXPECT_EQ(engine::ToJson(request), kJson);
    // Without a player token the header is left out, not sent empty.
    EXPECT_THAT(Transport::HeadersOf(request, kJson), Not(Contains(Key("token"))));
    CGBase::SetPlayerToken("abc");
    // ElementsAre also fixes the number and order of the headers; of the first two only the names
    // are compared.
    EXPECT_THAT(Transport::HeadersOf(request, kJson),
                ElementsAre(Key("gamePackage"), Key("deviceudid"), Pair("timestamp", "1700000000000"),
                            Pair("sign", "168bdb31b6c16ff0478b05213c8ce1c2"), Pair("token", "abc"),
                            Pair("apiver", "2.0")));
}

TEST_F(RewardTransportTest, PathsFollowTheStrategy) {
    // The uneven slashes are expected exactly as they stand: D has a leading one for init and cash
    // but none for gamepass, and bubble/red takes a prefix under C alone. An empty strategy and
    // the two-letter "CD" give the same paths as B.
    const std::pair<const char*, const char*> cases[] = {
        {"", "new/gamepass init/simple/models bind/wechat wechat/cash bubble/red new//captcha/check"},
        {"B", "new/gamepass init/simple/models bind/wechat wechat/cash bubble/red new//captcha/check"},
        {"C", "c/gamepass c/init/simple_models c/bind/wechat c/wechat/cash c/bubble/red c//captcha/check"},
        {"D", "d/gamepass /d/init/simple_models d/bind/wechat /d/wechat/cash bubble/red d//captcha/check"},
        {"E", "e/gamepass /e/init/simple_modules e/bind/wechat /e/wechat/cash bubble/red e//captcha/check"},
        {"F", "f/gamepass /f/init/simple_modules f/bind/wechat /f/wechat/cash bubble/red f//captcha/check"},
        {"CD", "new/gamepass init/simple/models bind/wechat wechat/cash bubble/red new//captcha/check"},
    };
    for (const auto& [letter, paths] : cases) {
        CGBase::SetUserStrategy(letter);
        EXPECT_EQ(
            fmt::format("{} {} {} {} {} {}", CGGamePass(1, 1).GetPath(), CGInitModel().GetPath(),
                        CGBindWechat("").GetPath(), CGWechatCash(1).GetPath(),
                        CGBubbleRed(Red2BubbleType::Box).GetPath(), CGRed6CaptchaCheck("", "").GetPath()),
            paths);
    }
}

TEST_F(RewardTransportTest, RegisterSendsItsFieldsInOrder) {
    Start();
    std::string keys;
    // Kept in a variable so that it outlives the loop over its members.
    const engine::Json body = lastBody("/register");
    for (const auto& [key, value] : body.members()) keys += key + " ";
    EXPECT_EQ(keys,
              "userID userType time device deviceidfa deviceidfv appversion deviceudid gamePackage "
              "realGamePackage channelId IMEI operatingSystem deviceName deviceModel OAID isActivateReYun "
              "supportUserType code loginType ");
}

class RewardCatalogueTest : public RewardCoreTest {
protected:
    // The sandbox knows the path, and its reply fits the class. It may refuse what the player has not earned.
    template <class R, class... Args>
    void Check(Args... args) {
        bool answered = false;
        // Earlier requests of the same test may have logged refusals, so only growth from this
        // count tells that the present one was refused.
        const int refusals = logged("TIPS in");
        const auto request = R::Send(args...)->AddMessageEvent([&](const auto&) { answered = true; });
        // The handler writes to a local of this call, so the reply has to arrive before the
        // function returns.
        Settle();
        EXPECT_TRUE(ReplyRouter::GetClassByName(request->GetReceiveType())) << request->GetPath();
        EXPECT_TRUE(answered || logged("TIPS in") > refusals) << request->GetPath();
    }
    void Become(const char* strategy) {
        NewRun();
        Start(strategy);
        // A failed ASSERT leaves only this helper; the checks that follow in the test would still
        // run.
        ASSERT_EQ(CGBase::UserStrategy(), strategy);
    }
};

TEST_F(RewardCatalogueTest, EveryRequestIsUnderstoodByTheSandbox) {
    // The requests are grouped by letter because a path is built from the strategy in force, and
    // each group begins with a new run.
    Become("B");
    Check<CGNewLogin>();
    Check<CGGamePass>(1, 1);
    Check<CGDoubleReward>(DoubleRewardType::GamePass);
    Check<CGADCount>(0.5, true, 1);
    Check<CGBubbleRed>(Red2BubbleType::redPacket);
    Check<CGCashDraw>();
    Check<CGConvertGold>();
    Check<CGLotteryTrigger>();
    for (int kind = 1; kind <= 4; ++kind) Check<CGRed2Task>(kind);
    Check<CGRed2GetTaskReward>(1, 1);
    Check<CGRedRain>();
    Check<CGSignTrigger>();
    Check<CGMoneyRecord>();
    Check<CGWechatCash>(1);
    Check<CGCertification>("11010519491231002X", "张三");
    Become("C");
    Check<CGRed3CountRed>();
    for (int playType = 100; playType <= 102; ++playType) Check<CGRed3Lottery>(playType);
    Become("D");
    Check<CGRed4Sign>(1, nullptr);
    Check<CGRed4TurnTable>();
    Become("E");
    Check<CGRed5RedTrigger>(0, nullptr);
    Check<CGRed5ReceiveRed>(nullptr);
    Become("F");
    Check<CGRed6RequestRed>(Red6DividentType::Level, 0.5, "source", 0);
    Check<CGRed6AddCashNum>();
    Check<CGRed6GetDaka>(1);
    Check<CGRed6CaptchaCheck>("ticket", "random");
    Check<CGDivideRecord>();
    Check<CGActivateReYun>();
    Check<CGBindWechat>("code");
    Check<CGLogout>();
    Become("A");
    CGBase::SetUserId(GCLogin::Instance->id);  // as the envelope panel does
    Check<CGLogin>();
    Check<CGLookAd>(-1);
    Check<CGCash>();
    Check<CGCashTrigger>(100.0f, "account", "13800000000", "张三");
    Check<CGCashRecord>();
}

// Whatever does not read is a failed request, as an outage is; a refusal is only the request's own.
TEST_F(RewardTransportTest, UnusableReplyFailsTheRequestAndLeavesTheAccount) {
    // Patched before Start, so that the player begins with these values and the snapshot below
    // includes them.
    sandbox().PatchAccount(R"({"currentTicket": 9000, "openId": "bound"})");
    Start();
    const std::string before = engine::ToJson(account());
    int failures = 0, expected = 0, failedInTransit = 0;
    RedPacketNetworkManager::Instance().errorHandlerAction.AddEventHandler(
        rt(), [&](const CGBase&) { ++failedInTransit; });
    // Each call must add exactly one failure on the request. The manager's own handler must gain
    // one too, except after a refusal, which is an answer and not a failure in transit. As the
    // totals carry over, a handler that fires twice or late upsets this call or the next.
    const auto withdraw = [&](std::string_view what, bool refused) {
        const int transitBefore = failedInTransit;
        // One in flight at most, so a request that was never ended would block all that follow.
        CGWechatCash::SendStaticMsg(0)->AddErrorAction([&] { ++failures; });
        Settle();
        EXPECT_EQ(failures, ++expected) << what;
        EXPECT_EQ(failedInTransit - transitBefore, refused ? 0 : 1) << what;
        EXPECT_EQ(engine::ToJson(account()), before) << what;
    };
    // In turn: nothing at all, JSON cut short, a null and an array where an object is needed,
    // bytes that are not UTF-8, and nesting deep enough to exhaust the stack of a recursive parser
    // without a depth limit.
    for (const std::string& body : std::vector<std::string>{"", R"({"result": true, "currentTick)", "null",
                                                            "[1]", "\xff\xfe", std::string(100'000, '[')}) {
        Answer("wechat/cash", body);
        // Only the first 50 bytes label a failure, because the last body is 100,000 long.
        withdraw(std::string_view(body).substr(0, 50), false);
    }
    Answer("wechat/cash", R"({"TIPS": "no"})");
    withdraw("refused", true);
    sandbox().Garble("wechat/cash", sandbox::Repeat::Once);
    withdraw("garbled", false);
    sandbox().Fail("wechat/cash", sandbox::Repeat::Once);
    withdraw("status 500", false);
    // A failure is told by a toast; no window may have opened in any of the cases above.
    EXPECT_EQ(RedPacketTipsManager::Instance()->_tips->text(), "网络连接失败!");
    EXPECT_THAT(TakeOpened(), IsEmpty());
}

// A whole-valued float fills an integer; a number in a string does not.
TEST_F(RewardTransportTest, OddFieldCostsOnlyItselfNotTheReply) {
    Start();
    std::optional<GCRed6AddCashNum> heard;
    Answer("cash_num", R"({"hadPassForIncreaseCash": "3", "increaseCashNeedPass": 10.0,
                           "pointThreeCashNum": 99.5})");
    CGRed6AddCashNum::Send()->AddMessageEvent([&](const auto& reply) { heard = reply; });
    Settle();
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->hadPassForIncreaseCash, 0);
    EXPECT_EQ(heard->increaseCashNeedPass, 10);
    EXPECT_EQ(heard->pointThreeCashNum, 0);
    // The log names the field that was passed over but does not repeat its value, hence no line
    // with 99.5.
    EXPECT_EQ(logged("Kept the default of the field hadPassForIncreaseCash"), 1);
    EXPECT_EQ(logged("Kept the default of the field pointThreeCashNum"), 1);
    EXPECT_EQ(logged("99.5"), 0);
}

TEST_F(RewardTransportTest, SilentServerTimesOutAfterFiveSeconds) {
    Start();
    sandbox().Stall("gamepass");
    bool failed = false;
    controller().SendGamePass(1, 1, [&] { failed = true; });
    // The two waits enclose the limit: 4.9 s is still short of it, 5.1 s is past it.
    drive().Wait(4.9);
    EXPECT_FALSE(failed);
    drive().Wait(0.2);
    EXPECT_TRUE(failed);
}

TEST_F(RewardTransportTest, HandlersOfAGoneOwnerAreSkippedWhileTheOthersRun) {
    Start();
    std::vector<std::string> ran;
    Node& window = Node::Create("window");
    CGDivideRecord::Send()
        ->AddMessageEvent([&](const auto&) { ran.push_back("always"); })
        ->AddMessageEvent(window, [&](const auto&) { ran.push_back("window"); });
    sandbox().Fail("money/record");
    // This handler belongs to the window as well, which extends the check to the failure path.
    CGMoneyRecord::Send()->AddErrorAction(window, [&] { ran.push_back("error"); });
    // The window goes after its handlers are attached and before a reply is delivered, so delivery
    // itself has to notice that the owner is gone.
    window.Destroy();
    Settle();
    EXPECT_THAT(ran, ElementsAre("always"));
}

TEST_F(RewardTransportTest, RepliesComeOneAFrameToTheLatestHandlersOfTheirClass) {
    Start();
    std::string ran;
    Node& chained = Node::Create("chained");
    CGDivideRecord::Send()->AddMessageEvent([&](const auto&) { ran += "a"; });
    CGDivideRecord::Send()->AddMessageEvent([&](const auto&) { ran += "b"; });
    // The true keeps "b" and adds "c" beside it, whereas the second request had put "b" in the
    // place of "a". The first reply therefore already runs "bc".
    CGDivideRecord::Send()->AddMessageEvent(
        chained, [&](const auto&) { ran += "c"; }, true);
    drive().Frame();
    EXPECT_EQ(ran, "bc");
    // Removing by owner takes out "c" alone, so the second reply runs "b". Removing by class name
    // clears the rest, and the third reply finds no handler.
    controller().RemoveMessageEvent("GCDivideRecord", chained);
    drive().Frame();
    EXPECT_EQ(ran, "bcb");
    controller().RemoveMessageEvent("GCDivideRecord");
    drive().Frame();
    EXPECT_EQ(ran, "bcb");
}

TEST_F(RewardTransportTest, FailingHandlerDoesNotStopLaterReplies) {
    Start();
    bool answered = false;
    // This request goes first so that its exception is thrown while the money record's reply is
    // still to come; if it escaped the delivery, that reply would be lost.
    CGDivideRecord::Send()->AddMessageEvent([](const auto&) { throw std::runtime_error("broken"); });
    CGMoneyRecord::Send()->AddMessageEvent([&](const auto&) { answered = true; });
    Settle();
    EXPECT_EQ(logged("捕获到消息错误,类型为:GCDivideRecord"), 1);
    EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace reward
