/*
 * Runs one scripted server reply per table row and checks its effect on the player. A row names
 * the request to send, the reply to give, a function that turns the resulting state into text, and
 * the window and toast expected. The one parameterized test starts a fresh game, plants the reply,
 * sends and compares, so a new reply is covered by adding a row.
 */
#include <fmt/format.h>

#include "core_test.h"
#include "reward/core/services/tips_manager.h"

namespace reward {
namespace {

using Names = std::vector<std::string>;

// The path must match the request made by send, or the planted reply is not used. Rows that expect
// no window or no toast can leave out the last two fields.
struct ReplyCase {
    const char* name;
    void (*send)();
    const char* path;
    const char* reply;
    std::string (*describe)();
    std::string state;
    Names opened = {};
    std::string toast = {};
};

// GoogleTest finds this by its name and arguments. The text also becomes the test's suffix, so
// names must be unique and made of letters, digits and underscores.
void PrintTo(const ReplyCase& each, std::ostream* out) {
    *out << each.name;
}

void Certify() {
    CGCertification::SendStaticMsg("11010519491231002X", "张三");
}
void ConvertGold() {
    // The request does not handle its own reply here, so the handler is attached to it before the
    // reply can arrive.
    CGConvertGold::Send()->AddMessageEvent(&GCConvertGold::HandleResult);
}
void ClaimCheckIn() {
    CGRed6GetDaka::Send(2)->AddMessageEvent(&GCRed6GetDaka::ReceiveMsg);
}
void ClaimCashTask() {
    // Two models are set up, id 1 with five withdrawals and id 0 with none. The reply changes the
    // count of id 0, and the five must survive.
    account().cashModelList = R"([{"id": 1, "num": 5}, {"id": 0, "num": 0}])";
    CGRed6AddCashNum::SendStaticMsg();
}
void CountAdvert() {
    CGADCount::SendStaticMessage(0, true, 0, CGADCount::kRewardedVideo);
}

// An accepted minor gets a window with the tips. A refusal shows a fixed toast and ignores the
// tips.
std::string Certification() {
    return GCCertification::Instance->result ? "certified" : "not certified";
}
// A refused conversion must leave both amounts alone: the reply offering 9 and 9 still gives "0
// yuan, 0 gold".
std::string Wallet() {
    return fmt::format("{} yuan, {} gold", account().currentMoney, account().currentGold);
}
std::string CheckIn() {
    return fmt::format("{} tickets, rows {}", account().currentTicket, account().receiveClockIdList);
}
// The badge tells whether the next claim is already due: 2 of 10 passes gives 0, 10 of 10 gives 1.
std::string CashTask() {
    return fmt::format("{}/{}, {} and {} withdrawals, badge {}", account().hadPassForIncreaseCash,
                       account().increaseCashNeedPass, account().GetCashModelRemainCount(0),
                       account().GetCashModelRemainCount(1),
                       Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::Red6CashTime));
}
// "solved" takes a second exchange, since the planted reply only asks for the captcha and the
// check that follows sets this result.
std::string Captcha() {
    return GCRed6CaptchaCheck::Instance->result ? "solved" : "not solved";
}

// clang-format off
const ReplyCase kCases[] = {
    {"CertificationAccepted", Certify, "certification", R"({"result": true})", Certification, "certified"},
    {"CertificationOfAMinor", Certify, "certification", R"({"result": true, "certificationTips": "未成年"})",
     Certification, "certified", {"CertificationTipsWindow"}},
    {"CertificationRefused", Certify, "certification", R"({"result": false, "certificationTips": "未成年"})",
     Certification, "not certified", {}, "认证失败,请重新填写"},
    {"GoldConverted", ConvertGold, "gold/convert",
     R"({"result": true, "redMoney": 0.3, "currentMoney": 1.3, "currentGold": 7})",
     Wallet, "1.3 yuan, 7 gold", {}, "兑换0.3元"},
    {"GoldRefused", ConvertGold, "gold/convert", R"({"currentMoney": 9, "currentGold": 9})",
     Wallet, "0 yuan, 0 gold", {}, "兑换失败"},
    {"GoldRefusedWithAReason", ConvertGold, "gold/convert", R"({"tip": "金币不足"})",
     Wallet, "0 yuan, 0 gold", {}, "金币不足"},
    {"CheckInPaid", ClaimCheckIn, "clock_reward",
     R"({"receiveClockIdList": "[2]", "currentTicket": 800, "clockTicket": 500})",
     CheckIn, "800 tickets, rows [2]", {"Red6ReceiveRedPacketWindow"}},
    {"CashTaskPaid", ClaimCashTask, "cash_num",
     R"({"hadPassForIncreaseCash": 2, "increaseCashNeedPass": 10, "pointThreeCashNum": 1})",
     CashTask, "2/10, 1 and 5 withdrawals, badge 0", {"Red6AddCashNumWindow"}},
    {"CashTaskPaidAndDueAgain", ClaimCashTask, "cash_num",
     R"({"hadPassForIncreaseCash": 10, "increaseCashNeedPass": 10, "pointThreeCashNum": 2})",
     CashTask, "10/10, 2 and 5 withdrawals, badge 1", {"Red6AddCashNumWindow"}},
    {"CaptchaAskedFor", CountAdvert, "ad/counting", R"({"needCaptcha": true})", Captcha, "solved"},
};
// clang-format on

class RewardReplyTest : public RewardCoreTest, public testing::WithParamInterface<ReplyCase> {};

TEST_P(RewardReplyTest, UpdatesTheAccountAndTellsThePlayer) {
    const ReplyCase& each = GetParam();
    Start();
    // Windows opened by the login itself are cleared, so that the comparison below sees those of
    // the reply.
    TakeOpened();
    Answer(each.path, each.reply);
    each.send();
    Settle();

    EXPECT_EQ(each.describe(), each.state);
    EXPECT_EQ(TakeOpened(), each.opened);
    const Text& toast = *RedPacketTipsManager::Instance()->_tips;
    // The label's text alone does not prove that a toast is on screen, so a hidden one counts as
    // no toast.
    EXPECT_EQ(toast.node().activeInHierarchy() ? toast.text() : "", each.toast);
}

INSTANTIATE_TEST_SUITE_P(Replies, RewardReplyTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace reward
