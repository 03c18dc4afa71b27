// Random presses while the servers and the adverts misbehave, in sittings. After each the faults end, and the
// player must be able to get back to play and, after a fresh start, see the balance that the server holds.

#include "desktop/adverts/placeholder_network.h"
#include "desktop/phone.h"
#include "reward/core/core.h"
#include "soak/soak_test.h"

namespace soak {
namespace {

constexpr int kPressesPerSitting = 150;
constexpr int64_t kDayMillis = 86'400'000;

class RandomPressesTest : public SoakTest, public testing::WithParamInterface<const char*> {
protected:
    RandomPressesTest() { options.sample = GetParam(); }

    void BreakTheServer() {
        const std::vector<sandbox::Request> seen = sandbox().requests();
        // Half of the faults aim at a path the game has already asked for. The empty check comes
        // first, because Pick needs a list with something in it.
        const std::string path = seen.empty() || dice.OneIn(2) ? "" : dice.Pick(seen).path;
        const auto repeat = dice.OneIn(3) ? sandbox::Repeat::UntilCleared : sandbox::Repeat::Once;
        const int kind = dice.Range(0, 4);
        Step(fmt::format("{} \"{}\"", std::array{"stall", "fail", "garble", "refuse"}[kind], path));
        if (kind == 0) sandbox().Stall(path);
        if (kind == 1) sandbox().Fail(path, repeat);
        if (kind == 2) sandbox().Garble(path, repeat);
        if (kind == 3) sandbox().Refuse(path, repeat);
    }

    void ChangeThePhone() {
        using desktop::Answer;
        Step("change the adverts on offer and the log-in answers");
        auto& stock = desktop::Placeholders();
        for (auto* offer : {&stock.rewarded, &stock.interstitial, &stock.image})
            offer->ready = !dice.OneIn(3);
        desktop::Phone::Instance().settings.weChat =
            dice.Pick({Answer::Succeed, Answer::Succeed, Answer::Refuse, Answer::Cancel, Answer::Absent});
        // Leaves the program and comes back, with a frame between so that it also runs without the
        // focus.
        rt().SetFocus(false);
        drive().Frame();
        rt().SetFocus(true);
    }

    void GoToMidnight() {
        Step("midnight");
        // Half a second before the next midnight in UTC, so that the presses that follow can cross
        // it. From 1,700,000,000,000 the division gives day 19675; day 19676 starts at
        // 1,700,006,400,000, and the clock is set 500 below that.
        rt().clock().SetNowMillis((rt().clock().NowMillis() / kDayMillis + 1) * kDayMillis - 500);
    }

    // The chances are per press: in a sitting of 150 they make about ten new faults, fifteen
    // clearings and five changes to the phone, so faults can overlap.
    void Sit() {
        for (int press = 0; press < kPressesPerSitting; ++press) {
            if (dice.OneIn(300)) {
                Step("relaunch");
                Prepare();
                if (dice.OneIn(2)) BreakTheServer();
                Launch();
            }
            if (dice.OneIn(15)) BreakTheServer();
            if (dice.OneIn(10)) sandbox().ClearFaults();
            if (dice.OneIn(30)) ChangeThePhone();
            if (dice.OneIn(200)) GoToMidnight();
            // Random presses alone would seldom earn a withdrawal.
            if (dice.OneIn(200))
                sandbox().PatchAccount(R"({"currentMoney": 2.5, "sumCash": 2.5, "currentTicket": 25000})");
            // Act(1) rather than Act(), since the one with a count relaunches after a quit.
            Act(1);
        }
    }

    void EndTheFaults() {
        sandbox().ClearFaults();
        // The adverts and the phone are shared objects outside the application, so they are put
        // back to their defaults by hand.
        desktop::Placeholders() = {};
        desktop::Phone::Instance().settings = {};
    }

    void ExpectTheServersBalance() {
        // Strategy A's wallet gives way to a waiting envelope, so its text may be hidden.
        const char* path =
            options.sample == "A" ? "RedEnvelopeManager/cashNum" : "Red2CashTopPlane/moneyText";
        const std::string shown = drive().Get(path).Get<engine::Text>()->ShownText();
        // Skips what stands before the first digit, such as a currency sign: "¥2.50" is read as
        // 2.5.
        const double yuan = std::stod(shown.substr(shown.find_first_of("0123456789")));
        const double lastDigit = reward::IsStrategy("F") ? 0.001 : 0.01;
        // Half of the last digit allows for rounding: a balance of 12,345 is 1.2345 yuan, and 1.23
        // on show is 0.0045 off, within 0.0051. The extra hundredth leaves room for floating
        // point.
        EXPECT_NEAR(yuan, sandbox().balance() / 10000.0, lastDigit * 0.51) << shown;
    }
};

TEST_P(RandomPressesTest, LeaveTheGamePlayableAndTheBalanceRight) {
    const bool isPuzzle = options.sample.empty();
    // Reached in whole sittings: the full 28,000 takes 187 of them, which is 28,050 presses.
    const int wanted = Rounds(kPressesPerSitting, isPuzzle ? 28'000 : 12'000);
    Launch();
    while (presses < wanted && !HasFailure()) {
        Sit();
        SCOPED_TRACE(fmt::format("seed {}, after {} presses", Seed(), presses));
        EndTheFaults();
        ASSERT_TRUE(FindsTheWayBack()) << Showing();

        Step("fresh start");
        // With the old seed the runtime would begin the new launch with the same draws as the
        // last.
        options.runtime.seed = *options.runtime.seed + 1;
        Relaunch();
        drive().Wait(4);
        ExpectTheServersBalance();
    }
    Report("presses", presses);
    fmt::print("windows seen: {}\n", fmt::join(windowsSeen, " "));
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPressesTest, testing::ValuesIn(kHosts), HostName);

}  // namespace
}  // namespace soak
