/*
 * Tests what follows when a reward video closes: the order of the callbacks, the stored counts and
 * revenue, the start of the attribution service and the conversion events. Start gets the rules as
 * one row from a local server, and Watch then plays videos and returns the events of their closes.
 * The rules are expressions over values such as times, contribution and hour, so the tests choose
 * the number of videos, the revenue and the clock to make each rule true at a known video. Calling
 * Start again gives a new run on the same preferences, which shows what is remembered.
 */
#include "ads/ads_fixture.h"
#include "framework/config/config_manager.h"
#include "support/local_server.h"

namespace ads {
namespace {

class RewardCloseTest : public AdsTest {
protected:
    // A run whose configuration arrives from a server, as this one row.
    void Start(const std::string& row, std::string_view appConfig = R"({"trackingIOKey": "key"})") {
        Launch(appConfig);
        support::LocalServer<> server;
        server.Get("/", [&](const auto&, auto& response) {
            response.set_content(R"({"configs": [)" + row + "]}", "application/json");
        });
        // The manager is initialised in the callback, once the row has arrived. The frames below
        // give it time to arrive while the server, a local of this method, still exists.
        framework::ConfigManager::Instance().Init(
            manager(), "http://" + server.Start() + "/",
            [](const auto& config) { manager().InitAd({Network("a")}, config); }, {});
        Frames(4);
        networks.ready = {"a"};
    }
    // The events that the closes fired.
    Lines Watch(int videos, std::optional<AdInfo> ad = AdInfo{10, 0.5}) {
        Lines fired;
        for (int i = 0; i < videos; ++i) {
            manager().ShowRewardBasedVideoWithKey({}, "key");
            // Drops the events of the show, and with them those of the previous close, which has
            // been copied to fired by then.
            TakeEvents();
            networks.listener.onClose("unit", ad ? &*ad : nullptr);
            fired.insert(fired.end(), events.begin(), events.end());
        }
        return fired;
    }
    int pref(std::string_view key) { return rt().prefs().GetInt(key); }
    // Counts from the start of the test clock and not from the current time.
    void SetHour(int hours) { rt().clock().SetNowMillis(kStartMillis + hours * 3'600'000LL); }
    static size_t AttributionStarts() { return desktop::Phone::Instance().Calls("TrackingIO.").size(); }
};

TEST_F(RewardCloseTest, CallbacksRunInOrderAlthoughTheyThrow) {
    Start(R"({"preloadAdAfterClose": true})");
    const auto failingStep = [this](const std::string& name) {
        // Notes the step before throwing, along with the video count at that moment. The caller
        // sees 0 and the close hook 1, so the count is raised between the two.
        networks.calls.push_back(name + " after " + std::to_string(pref("OpenRewardAdTimes")));
        throw std::runtime_error(name + " failed");
    };
    manager().SetRewardShowAction([&] { failingStep("showHook"); });
    manager().SetRewardCloseAction([&] { failingStep("closeHook"); });
    AdShowListener listener;
    listener.onCloseListener += [&](const std::string&, const AdInfo*) { failingStep("caller"); };
    TakeCalls();

    manager().ShowRewardBasedVideoWithKey(listener, "key");
    // The show hook has thrown, yet the video is up.
    EXPECT_TRUE(manager().isShowReward);
    const AdInfo ad;
    networks.listener.onClose("unit", &ad);
    EXPECT_EQ(TakeCalls(),
              (Lines{"showHook after 0", "a.reward", "caller after 0", "closeHook after 1", "a.loadReward"}));
    EXPECT_EQ(logged("caller failed"), 1);
    EXPECT_FALSE(manager().isShowReward);
}

TEST_F(RewardCloseTest, RevenueIsCountedAndTheFifthVideoRegistersOnce) {
    Start(R"({"trackIoConfig": {}})");
    Watch(3, AdInfo{49.9, 0.5});
    Watch(1, AdInfo{50, 0.5});
    // A close without AdInfo is not counted. This leaves four counted videos, so the fifth is the
    // first of the next two.
    Watch(1, std::nullopt);
    EXPECT_EQ(logged("tracking Register:"), 0);
    Watch(2);
    EXPECT_EQ(logged("tracking Register:"), 1);
    // Six videos count: 3 + 1 + 2. One of them, at 50, reaches the condition that 49.9 misses, and
    // the contribution is 6 * 0.5 = 3.
    EXPECT_EQ(pref("OpenRewardAdTimes"), 6);
    EXPECT_EQ(pref("AdConditionTimes"), 1);
    EXPECT_EQ(rt().prefs().GetFloat("contribution"), 3);
}

TEST_F(RewardCloseTest, NothingIsCountedWithoutAnAttributionKey) {
    Start("{}", R"({"trackingIOKey": ""})");
    Watch(1);
    // Asks for the key itself, because a value of 0 would not show whether the count had been
    // written.
    EXPECT_FALSE(rt().prefs().HasKey("OpenRewardAdTimes"));
    EXPECT_EQ(AttributionStarts(), 0u);
}

TEST_F(RewardCloseTest, AConversionEventFiresOncePerInstallation) {
    // Rules and event names are paired by position. The first two rules, one empty and one broken,
    // must fire nothing and not stop those after them.
    const std::string row = R"({"trackIoConfig": {
        "TrackIOEval": ["", " times >", " times >= 2", " timesLimit > 60"], "TrackIOEvents": ["a", "b", "Two", "Late"],
        "ShuShuEval": [" contribution >= 1.5"], "ShuShuEvents": ["Rich"]}})";
    Start(row);
    const auto conversions = [this](int videos) {
        Lines fired = Watch(videos);
        // A rule that cannot be evaluated tracks an event of its own, which is left out here.
        std::erase_if(fired,
                      [](const std::string& event) { return event.starts_with("EvalExpression2Error"); });
        return fired;
    };
    EXPECT_EQ(conversions(1), Lines{});
    // The second video makes times 2, and the third makes contribution 3 * 0.5 = 1.5. The fourth
    // fires nothing more.
    EXPECT_EQ(conversions(3), (Lines{"Two", "Rich"}));
    Start(row);
    SetHour(2);
    // Two and Rich are still true in the new run but have fired already; the later clock adds just
    // Late.
    EXPECT_EQ(conversions(2), Lines{"Late"});
}

// A rule that comes true without a name is not marked as fired, so it can still fire in a later
// run whose row supplies the name.
TEST_F(RewardCloseTest, ARuleWithoutAnEventNameWaitsForOneAndHoldsUpNoOther) {
    Start(
        R"({"trackIoConfig": {"TrackIOEval": [" times > 0"], "ShuShuEval": [" times > 0"], "ShuShuEvents": ["Other"]}})");
    EXPECT_EQ(Watch(1), Lines{"Other"});
    Start(R"({"trackIoConfig": {"TrackIOEval": [" times > 0"], "TrackIOEvents": ["Named"]}})");
    EXPECT_EQ(Watch(1), Lines{"Named"});
}

TEST_F(RewardCloseTest, RulesWaitForTheAttributionServiceWhichThenStartsWithEveryRun) {
    const std::string row =
        R"({"trackIOInit": 2, "trackIoConfig": {"TrackIOEval": [" times > 0"], "TrackIOEvents": ["First"]}})";
    Start(row);
    EXPECT_EQ(Watch(1), Lines{});
    EXPECT_EQ(AttributionStarts(), 0u);
    // The second video reaches trackIOInit and starts the service. The rule was true from the
    // first video on but had to wait for that start.
    EXPECT_EQ(Watch(2), Lines{"First"});
    EXPECT_EQ(AttributionStarts(), 1u);
    Start(row);
    EXPECT_EQ(AttributionStarts(), 1u);
}

TEST_F(RewardCloseTest, AStartRuleReplacesTheVideoCount) {
    Start(R"({"trackIoConfig": {"trackIOInitEval": " ecpm >= 80 and hour >= 1 and contribution > 1"}})");
    // Three videos give a contribution of 1.5 and enough ecpm, so the hour alone holds the start
    // back. The next video has the hour but an ecpm of 79, and the one after it meets all three
    // conditions.
    Watch(3, AdInfo{80, 0.5});
    SetHour(1);
    Watch(1, AdInfo{79, 0.5});
    EXPECT_EQ(pref("TrackIOInit"), 0);
    Watch(1, AdInfo{80, 0.5});
    EXPECT_EQ(pref("TrackIOInit"), 1);
}

TEST_F(RewardCloseTest, LegacyRulesOnlySetFlagsAndOnlyOnTheFirstDay) {
    Start(R"({"trackIoConfig": {"RV10Eval": [" times >= 1", " contribution >= 1"]}})",
          R"({"trackingIOKey": "key", "trackingIOManualInit": false})");
    EXPECT_EQ(AttributionStarts(), 1u);
    EXPECT_EQ(Watch(1), Lines{});
    // The second video brings contribution to 2 * 0.5 = 1, enough for the second rule, but a day
    // has passed, so RVEven2 stays 0.
    SetHour(24);
    Watch(1);
    EXPECT_EQ(pref("RVEven1"), 1);
    EXPECT_EQ(pref("RVEven2"), 0);
}

}  // namespace
}  // namespace ads
