// Every way to be paid under strategy F, each claimed once, refused once and failed once.

#include "scenarios/strategy_f/strategy_f_test.h"

namespace support {
namespace {

// CaseName uses these values as indexes into its own list of names, so both must keep the same
// order.
enum class Answer { Paid, Refused, Failed };

// One way to be paid: how to reach it, the request it must send and the amount it must bring. Rows
// are filled by position, so a new field belongs at the end with a default, as retry has.
struct Feature {
    std::string name;
    // A JSON object laid over the server's account before the launch. The test sets currentTicket
    // on it afterwards, so a row cannot choose its own opening balance.
    std::string account;
    // Paths to press, and the steps "shoot" and "watch".
    std::vector<std::string> steps;
    // Used both to arm the fault and to count the requests, so it must name the call that pays.
    std::string path;
    int kind;  // the request's dividentType; 0 when it has none
    // The full amount on the receipt, with any boost already in it.
    int64_t tickets;
    // The button that must work again after a request that came to nothing, from where the player was left;
    // empty when its window has gone.
    std::vector<std::string> retry = {};
};

// These strings must stay above kFeatures. Globals of one file are initialised in the order they
// are defined, and the table copies them while it is being built.
const std::string kGet = kOffer + "/getBtn";
const std::string kSpin = "Red6WheelWindow/startBtn";
const std::string kCheckIn = "Red6DakaWindow/itemLayout/getRewardBtn[0]";

// Level, bubble and wheel amounts come from the table the test patches, and the piggy bank's from
// its account. Boost is a bubble packet, so it has kind 2 and pays twice 300. KeptLevel pays the
// same 700 as Level but must send kind 9 instead of 1, because it is claimed from the icon.
const Feature kFeatures[] = {
    {"Level", "{}", {"shoot", kGet, "watch"}, "ad/divident", 1, 700},
    {"KeptLevel",
     "{}",
     {"shoot", kOffer + "/closeBtn", "Red6GamePassRedIcon", kGet, "watch"},
     "ad/divident",
     9,
     700},
    {"Bubble", "{}", {"Red6BubbleRed", kGet, "watch"}, "ad/divident", 2, 300},
    {"Boost",
     R"({"multipleIconSurplusTime": 100})",
     {"Red6MultiRedIcon", "Red6ADHelpWindow/tryBtn", kGet, "watch"},
     "ad/divident",
     2,
     600},
    {"PiggyBank",
     R"({"extraTicket": 1230, "canGetExtraTicket": true})",
     {"Red6PiggyBankIcon", "Red6PiggyBankWindow/getBtn"},
     "ad/divident",
     3,
     1230},
    {"DailyTask",
     R"({"todayRedCount": 3})",
     {"Red6TaskIcon", "Red4SmallTaskWindow/task2Btn", "Red4SmallTaskWindow/task2List/getRewardBtn", kGet,
      "watch"},
     "ad/divident",
     4,
     300,
     {"Red4SmallTaskWindow/task2Btn", "Red4SmallTaskWindow/task2List/getRewardBtn", kGet, "watch"}},
    {"Achievement",
     R"({"totalRedCount": 1})",
     {"Red6TaskIcon", "Red4SmallTaskWindow/task1List/getRewardBtn", kGet, "watch"},
     "ad/divident",
     5,
     200,
     {"Red4SmallTaskWindow/task1List/getRewardBtn", kGet, "watch"}},
    {"Wheel", "{}", {"Red6WheelIcon", kSpin, "watch"}, "ad/divident", 6, 900, {kSpin, "watch"}},
    {"SignIn",
     R"({"totalSignCount": 1})",
     {"Red6SignIcon", "Red6SignWindow/signBtn", kGet, "watch"},
     "ad/divident",
     7,
     600},
    {"CheckIn",
     R"({"cumulateClockInCount": 1})",
     {"Red6DakaIcon", kCheckIn},
     "clock_reward",
     0,
     1000,
     {kCheckIn}},
};

class PayingFeature : public StrategyFTest, public testing::WithParamInterface<std::tuple<Feature, Answer>> {
protected:
    // Anything that is not one of the two special words is pressed as a path, so a mistyped word
    // ends up waiting for a control of that name.
    void Follow(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            if (step == "shoot") {
                drive().Shoot(0);
            } else if (step == "watch") {
                WatchAdvert(drive());
            } else {
                Press(step);
            }
        }
    }
    // Compares three places that could disagree: the amount on the receipt, the server's balance
    // and the bar. The piggy bank row, for example, must end at 50 + 1230 = 1280.
    void ExpectPayment(const Feature& feature) {
        drive().Until(kReceipt);
        EXPECT_EQ(drive().Text(kReceipt + "/rewardDesc"), fmt::format("红包券x{}", feature.tickets));
        TakeReceipt();
        // The check-in window can still be open behind the receipt. It is closed, and the bar
        // given time to settle, before the balance is read.
        if (IsOpen("Red6DakaWindow")) {
            Press("Red6DakaWindow/closeBtn");
            drive().Wait(5);
        }
        EXPECT_EQ(sandbox().balance(), 50 + feature.tickets);
        EXPECT_TRUE(BarShowsServerBalance());
    }
};

// Claims once under the given answer. A paid claim ends at its receipt; a refused or failed one
// must leave the money alone, say why, and succeed when tried again.
TEST_P(PayingFeature, LeavesTheBalanceOfTheServerOnScreen) {
    const auto& [feature, answer] = GetParam();
    engine::Json account = engine::Json::Parse(feature.account);
    // Not zero, so that a bar emptied by a failed claim would differ from an untouched one.
    account.Set("currentTicket", 50);
    Start(account.Dump());
    // Equal ends take chance out of the amounts: [700, 700] can only give 700. The wheel is left
    // with a single level for the same reason.
    sandbox().PatchTable("strategy_f", R"({"rules": {"levelTickets": [700, 700], "bubbleTickets": [300, 300],
                                           "wheelLevels": [{"tickets": [900, 900], "weight": 1}]}})");
    Play();
    // Armed after the launch and the board, so that it meets the claim, and for one request only,
    // so that the retry gets through.
    if (answer == Answer::Refused) sandbox().Refuse(feature.path, sandbox::Repeat::Once);
    if (answer == Answer::Failed) sandbox().Fail(feature.path, sandbox::Repeat::Once);

    Follow(feature.steps);
    drive().Wait(0.2);
    // More than one request would mean a double claim. The assertion also stops the test before
    // front() is called on an empty list.
    ASSERT_EQ(Sent(feature.path), 1u);
    const auto request = engine::Json::Parse(sandbox().requests(feature.path).front().body);
    if (feature.kind != 0) {
        EXPECT_EQ(request["dividentType"].AsInt(), feature.kind);
    }
    if (answer == Answer::Paid) return ExpectPayment(feature);

    // A lost connection and a refusal must read differently, as the player can do something only
    // about the first.
    EXPECT_EQ(Toast(), answer == Answer::Failed ? "网络连接失败!" : "服务器拒绝了请求");
    // Outlasts the wheel's spin, so a receipt that came late despite the failure would be seen.
    drive().Wait(6);
    EXPECT_FALSE(IsOpen(kReceipt));
    EXPECT_EQ(sandbox().balance(), 50);
    EXPECT_TRUE(BarShowsServerBalance());

    // Rows without a retry end here, with the unchanged balance as their last check.
    if (feature.retry.empty()) return;
    Follow(feature.retry);
    ExpectPayment(feature);
}

// Gives names such as WheelRefused. GoogleTest accepts only unique names of letters, digits and
// underscores, so a feature's name must be a single word that no other row has.
std::string CaseName(const testing::TestParamInfo<PayingFeature::ParamType>& info) {
    constexpr const char* kAnswers[] = {"Paid", "Refused", "Failed"};
    return std::get<Feature>(info.param).name + kAnswers[static_cast<int>(std::get<Answer>(info.param))];
}

// Ten rows with three answers each make thirty tests.
INSTANTIATE_TEST_SUITE_P(StrategyF, PayingFeature,
                         testing::Combine(testing::ValuesIn(kFeatures),
                                          testing::Values(Answer::Paid, Answer::Refused, Answer::Failed)),
                         CaseName);

// It pays in withdrawals, so it has no row above.
TEST_F(StrategyFTest, CashTaskAddsAWithdrawalOnlyWhenTheServerAgrees) {
    const auto claim = [this] {
        Press("Red6CashTaskIcon");
        EXPECT_EQ(drive().Text("Red6CashTaskWindow/getBtnDesc"), "点击领取");
        Press("Red6CashTaskWindow/getBtn");
    };
    Start(R"({"hadPassForIncreaseCash": 17})");
    // The first claim is refused, the second fails and the third is served. The count of
    // withdrawals must stay at 1 through the first two.
    sandbox().Refuse("cash_num", sandbox::Repeat::Once);
    claim();
    sandbox().Fail("cash_num", sandbox::Repeat::Once);
    claim();
    EXPECT_FALSE(IsOpen("Red6AddCashNumWindow"));
    EXPECT_EQ(reward::account().GetCashModelRemainCount(0), 1);

    claim();
    EXPECT_EQ(reward::account().GetCashModelRemainCount(0), 2);
    Press("Red6AddCashNumWindow/closeBtn");
    // The claim uses up 10 of the 17 packets. The 7 left are 3 short of the next one, which is the
    // number in the toast below.
    EXPECT_EQ(drive().Text("Red6CashTaskWindow/progressValue"), "7/10");
    drive().Wait(3);
    Press("Red6CashTaskWindow/getBtn");
    EXPECT_EQ(Toast(), "还差3个红包即可完成任务");
    // Two faults and one success. The last press, made too early, must be turned down without
    // asking the server.
    EXPECT_EQ(Sent("cash_num"), 3u);
}

}  // namespace
}  // namespace support
