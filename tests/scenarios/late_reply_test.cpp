// A reply that is overtaken by a second log-in, for each request of strategies C, D and E that pays.

#include "reward/core/core.h"
#include "reward/core/net/network_manager.h"
#include "support/game_test.h"

namespace reward {
namespace {

// The button that reports a level pass. SetUp also waits for it as the sign that the host's screen
// is ready.
constexpr const char* kPass = "RedPaceketExample/gamePassBtn";

// The presses run in order. Those before the last open the windows on the way to it, so each path
// must become tappable once the one before has been tapped; letter picks the strategy to launch.
struct Claim {
    const char *name, *letter;
    std::vector<std::string> presses;  // the last one sends the request
};

// GoogleTest finds this through the argument's namespace, and PrintToStringParamName turns its
// output into the test's name, so each name must be unique and hold only letters, digits or
// underscores.
void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

std::vector<Claim> Claims() {
    return {
        {"LevelPass", "C", {kPass}},
        {"Extra", "C", {kPass, "Red3GetRedPacketRewardWindow/doubleBtn"}},
        {"CountdownPacket", "C", {"Red3CountDownRedPlane/mainBtn"}},
        {"Wheel", "C", {"Red3100IconPlane/mainBtn", "Red3Get100Window/startBtn"}},
        {"LuckyPacket", "D", {kPass, "Red4LuckPacketWindow/openBtn"}},
        {"DailyPacket", "D", {"Red4FiveRedModel/mainBtn"}},
        {"SignIn", "D", {"Red4SignModel/mainBtn", "Red4SignWindow/sign2Btn"}},
        {"WelfarePoints", "D", {"Red4FuLiModel/mainBtn", "Red4FuLiWindow/getOneBtn"}},
        {"TimedPacket", "E", {"Red5RedPacketIcon/getADBtn", "Red5RedPacketWindow/waitOpenBtn"}},
        {"CheckInProgress", "E", {kPass}},
    };
}

class LateReplyTest : public support::GameTest, public testing::WithParamInterface<Claim> {
protected:
    // A guest with 1 yuan, whose WeChat belongs to an earlier account with 7.
    void SetUp() override {
        options.sample = GetParam().letter;
        Prepare();
        sandbox().PatchAccount(R"({"currentMoney": 7, "device": "an earlier phone"})");
        Launch();
        drive().Until(kPass);
        BindWeChat();

        // Clearing the id and token makes the next log-in start a separate guest instead of
        // returning to the account just bound.
        CGBase::SetUserId(0);
        CGBase::SetPlayerToken("");
        LogIn();
        // The patch changes the account in the sandbox, so a second log-in has to carry the new
        // numbers to the client.
        sandbox().PatchAccount(R"({"currentMoney": 1, "playerLevel": 5, "totalPassCount": 5})");
        LogIn();
        drive().Wait(31);  // for the packets that come with time
        UI().CloseUI("Red4SignWindow");
        ASSERT_FALSE(account().isBindWX());
    }
    void LogIn() {
        controller().SendLoginMsg();
        drive().Wait(1);
    }
    void BindWeChat() {
        controller().LoginCallback("code");
        drive().Wait(1);
    }

    // The server has paid by the time this returns, and the client has not heard.
    std::vector<RedPacketMessage> ClaimAndHoldReplies() {
        for (const std::string& path : GetParam().presses) {
            drive().Until(path);
            drive().Wait(0.5);
            // Comparing addresses finds the last press even if a path occurs twice. The controller
            // has to work for the earlier presses and stop just before the last one, so that the
            // reply stays in the buffer.
            if (&path == &GetParam().presses.back()) controller().SetEnabled(false);
            drive().Tap(path);
        }
        drive().Wait(2);
        std::vector<RedPacketMessage> held;
        while (auto reply = RedPacketNetworkManager::Instance().GetBufferedMessage()) held.push_back(*reply);
        // The buffer is emptied before the controller runs again, otherwise it could take the
        // replies before the test delivers them.
        controller().SetEnabled(true);
        EXPECT_THAT(held, testing::Not(testing::IsEmpty()));
        return held;
    }
    void Deliver(const std::vector<RedPacketMessage>& replies) {
        for (const RedPacketMessage& reply : replies) controller().Dispatch(reply);
        drive().Wait(8);
    }
    void ExpectBalance(double yuan) {
        EXPECT_DOUBLE_EQ(account().currentMoney, yuan);
        const char* bar = IsStrategy("E") ? "Red5RedPacketIcon/cashNum" : "Red2CashTopPlane/moneyText";
        EXPECT_EQ(drive().Text(bar), fmt::format("{:.2f}元", yuan));
    }
};

TEST_P(LateReplyTest, LeavesTheSamePlayerWithTheServersBalance) {
    const auto replies = ClaimAndHoldReplies();
    controller().isRelogin = true;
    LogIn();
    Deliver(replies);
    // The sandbox counts in ten-thousandths of a yuan: 70000 becomes 7.0.
    ExpectBalance(static_cast<double>(sandbox().balance()) / 10000);
}

TEST_P(LateReplyTest, GivesAnotherPlayerNothingOfTheGuests) {
    const auto replies = ClaimAndHoldReplies();
    BindWeChat();
    const auto progress = [] {
        return std::tuple(account().totalPassCount, account().todayPassCount, account().welfareExp,
                          account().totalAdCount, account().totalUseSingleBCount, account().totalRedCount);
    };
    // Taken after the switch to the WeChat account, because the switch itself replaces the
    // counters; only changes made by the late replies are left to compare.
    const auto before = progress();
    Deliver(replies);
    ExpectBalance(7);
    EXPECT_EQ(progress(), before);
}

INSTANTIATE_TEST_SUITE_P(Claims, LateReplyTest, testing::ValuesIn(Claims()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace reward
