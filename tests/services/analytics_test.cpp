/*
 * Launches the game with a chosen set of service keys and checks what reaches each analytics
 * destination. The keys decide which outside services start; events then go from the hub, or from
 * messages posted by the native side, to the registered trackers and on to plugin calls that the
 * simulated phone records. Two trackers defined here sit at the end of that path, one noting what
 * it is handed and the other throwing. Launch comes first in each test, and posted messages need a
 * frame before they arrive.
 */
#include "services/analytics/adjust_data_tracker.h"
#include "services/analytics/advert_hooks.h"
#include "services/bridge/plugin_names.h"
#include "services_fixture.h"

namespace services {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using AnalyticsTest = ServicesTest;

// One key for each outside service. A launch without them must start none, which the first test
// checks.
constexpr const char* kOutsideKeys = R"({"localizedConfigs":[{"talkingDataKey":"td"}],"channelID":"web",
    "appFlyersKey":"af","umengKey":"um","RangersAppLogId":"ra","trackingIOKey":"io"})";
constexpr const char* kThinkingKeys = R"({"thinkingdataKey":"k","thinkingdataAppcode":"app"})";

// Writes down each event as its name followed by both maps. A missing map reads "null" and an
// empty one "{}", so the tests can tell the two apart. The second argument is not recorded.
struct Witness : DataTracker, engine::Object {
    void trackEvent(const std::string& name, const std::string&, const EventParams* parameters,
                    const EventParams* advertInfo) override {
        const auto text = [](const EventParams* map) { return map ? ParamsAsObject(*map).Dump() : "null"; };
        seen.push_back(name + " " + text(parameters) + " " + text(advertInfo));
    }
    std::vector<std::string> seen;
};

// Throws at every event, to show that the hub catches it, logs it and goes on to the next tracker.
struct Saboteur : DataTracker, engine::Object {
    void trackEvent(const std::string&, const std::string&, const EventParams*, const EventParams*) override {
        throw std::runtime_error("tracker broke");
    }
};

TEST_F(AnalyticsTest, OutsideServicesStartInOrderAndOnlyWithTheirKeys) {
    Launch(kOutsideKeys);
    // TrackingIO has its key from the launch but waits for this call, which is why it stands last
    // in the list, after the EnterGame events.
    hub().trackingIOManualInit();
    EXPECT_THAT(
        phone().Calls(),
        ElementsAre("TalkingData.setLogEnabled(true)", "TalkingData.start(td, web)",
                    "TalkingData.setExceptionReportEnabled(true)", "AppsFlyer.setKey(af)",
                    "AppsFlyer.setAppId(org.blockmerge.game)", StartsWith("AppsFlyer.start(af"),
                    "UmengPlugin.init(activity, web, um)", "RangersAppLogPlugin.Init(ra, default)",
                    "RangersAppLogPlugin.setEnableLog(true)", "RangersAppLogPlugin.setEnablePlay(true)",
                    R"(TalkingData.event(EnterGame, , {"ScreenWidth":"1080","ScreenHeight":"1920"}))",
                    StartsWith("AppsFlyer.event(EnterGame"), "TrackingIO.start(io, web)"));
    // The same launch without keys must leave the list of calls empty.
    Launch();
    EXPECT_THAT(phone().Calls(), IsEmpty());
}

TEST_F(AnalyticsTest, FailingDestinationsDoNotStopTheOthers) {
    Launch(kOutsideKeys);
    Saboteur saboteur;
    Witness witness, twin;
    // Registered before the witness, so an exception that got through would keep the event from
    // it.
    hub().RegisterTracker(saboteur);
    hub().RegisterTracker(witness);
    // A second tracker of the same type is turned away with a log line, so twin must see nothing.
    hub().RegisterTracker(twin);
    // TalkingData now fails at the native call, and AppsFlyer after it must still get the event.
    rt().native().Unregister(plugins::kTalkingData);

    hub().trackEvent("Bare");
    EXPECT_THAT(witness.seen, ElementsAre("Bare null null"));
    EXPECT_THAT(twin.seen, IsEmpty());
    EXPECT_EQ(phone().Calls().back(), "AppsFlyer.event(Bare)");
    // The sum covers one line for the thrown exception and one for the rejected twin.
    EXPECT_EQ(logged("tracker broke") + logged("has been registered!"), 2);
}

// Of the seven texts three become events. Parameters that are not an object count as empty, as
// with 7 in A, while numbers and nested objects are turned into text, as in B. In the iOS form
// position goes to the parameters, callbackInfo to the advert map, and unknown fields are dropped.
TEST_F(AnalyticsTest, NativeEventsAreReadLeniently) {
    Launch();
    Witness witness;
    hub().RegisterTracker(witness);
    for (const char* text :
         {"", "{}", "{", R"({"eventName":"A","parameters":7})",
          R"({"eventName":"B","parameters":{"n":1},"atadInfoParameters":{"callbackInfo":{"x":2}}})"}) {
        rt().native().Post("DataTrackingManager", "NativeTrackEvent", text);
    }
    for (const char* text : {"]", R"({"eventName":"C","position":"p","callbackInfo":"i","other":1})"}) {
        rt().native().Post("DataTrackingManager", "IOSNativeTrackEvent", text);
    }
    Frames(1);
    EXPECT_THAT(witness.seen, ElementsAre("A {} {}", R"(B {"n":"1"} {"callbackInfo":"{\"x\":2}"})",
                                          R"(C {"position":"p"} {"callbackInfo":"i"})"));
    // One error for each side: texts that are empty or name no event are skipped without adding to
    // it.
    EXPECT_EQ(logged("JavaTrackEvent Error"), 1);
    EXPECT_EQ(logged("IOSrackEvent Error"), 1);
}

TEST_F(AnalyticsTest, ThinkingDataGetsTheRecordThatFitsTheEvent) {
    Launch(kThinkingKeys);
    // Day, hour and minute are left open because they depend on the local time zone. The seconds
    // do not.
    EXPECT_THAT(rt().prefs().GetString("Format_First_Active_Time"),
                testing::MatchesRegex("2023/11/1. ..:..:20"));
    // Fixed values, since these fields go into every record and the expected texts are compared
    // whole.
    rt().prefs().SetString("First_Active_Time", "t1");
    rt().prefs().SetString("Format_First_Active_Time", "t2");
    rt().prefs().SetString("Red_User_Type", "F");
    advertHooks->storedAppId = [] { return "ads1"; };
    std::string sent;
    // Replaces the plugin's method to catch its second argument, the record as JSON text.
    rt().native().Class(plugins::kThinkingData)->Define("track", [&](const engine::NativeArgs& args) {
        sent = args.at(1).AsString();
    });

    const std::string base =
        R"("first_active_time":"t1","format_first_active_time":"t2","userType":"F","subUserType":"","appcode":"app")";
    // Builds the expected advert record around one amount. The callback in the cases holds no more
    // than a price and a currency, so the remaining fields show what absent ones become: 0 or
    // null.
    const auto revenue = [&](std::string amountAndCurrency) {
        return R"({"network_firm_id":0,"adsource_index":0,"adsource_price":0.0,"adsource_isheaderbidding":0,)"
               R"("id":null,"publisher_revenue":)" +
               amountAndCurrency +
               R"(,"precision":null,"network_placement_id":null,"packagename":"org.blockmerge.game",)"
               R"("topon_appid":"ads1",)" +
               base + "}";
    };
    // "nothing" means the plugin was not called, and an empty text that it was called without a
    // record. Revenue is sent multiplied by 100, so 0.5 CNY gives 50, and dollars are first
    // multiplied by 7, so 0.5 USD gives 350. A withdrawal keeps its amount as a number and as text
    // and drops the rest.
    const struct {
        std::string name;
        EventParams parameters;
        std::string callbackInfo, expected;
    } cases[] = {
        {"Unmapped", {}, "", "nothing"},
        {"#S#Rule", {{"cash", "1"}}, "", "{" + base + "}"},
        {"Get_Coin", {{"cash", "1"}}, "", "{" + base + R"(,"cash":"1"})"},
        {"Withdraw",
         {{"x", "y"}, {"withdrawalAmount", "0.3"}},
         "",
         "{" + base + R"(,"withdrawalAmount":0.3,"withdrawalAmountString":"0.3"})"},
        {"Withdraw", {{"withdrawalAmount", "lots"}}, "", ""},
        {"#S#Ad", {}, R"({"publisher_revenue":0.5,"currency":"USD"})", revenue(R"(350.0,"currency":"USD")")},
        {"#S#Ad", {}, R"({"publisher_revenue":0.5,"currency":"CNY"})", revenue(R"(50.0,"currency":"CNY")")},
        {"#S#Ad", {}, "null", ""},
        {"#S#Ad", {}, R"({"adsource_price":"1"})", "nothing"},
    };
    for (const auto& [name, parameters, callbackInfo, expected] : cases) {
        // Reset before each case, or a call that never came would pass with the record of the case
        // before.
        sent = "nothing";
        const EventParams info{{"callbackInfo", callbackInfo}};
        hub().trackEvent(name, &parameters, callbackInfo.empty() ? nullptr : &info);
        EXPECT_EQ(sent, expected) << name << callbackInfo;
    }
}

// The activation must not repeat at the second launch. With the remote switch off, the event adds
// no call and the user property adds one, which accounts for before + 1.
TEST_F(AnalyticsTest, ActivationIsReportedOnceAndTheRemoteSwitchStopsOnlyEvents) {
    Launch(kThinkingKeys);
    Launch(kThinkingKeys);
    EXPECT_EQ(logged("trackEvent:APP_Active"), 1);

    ReceiveRemoteConfig(R"({"openThinkingDataTracker":false})");
    const size_t before = phone().Calls().size();
    hub().trackEvent("#S#Rule");
    hub().userSet({{"userType", "F"}});
    EXPECT_EQ(phone().Calls().size(), before + 1);
    EXPECT_EQ(phone().Calls().back(), R"(ThinkingDataPlugin.userSet({"userType": "F"}))");
}

// The question comes before the attribution is known, so the callback must be kept and answered
// when the network name arrives, not guessed at once.
TEST_F(AnalyticsTest, InstallStatusWaitsForTheAttribution) {
    Launch();
    std::vector<bool> answers;
    AdjustDataTracker::Instance().GetInstallStatus([&](bool organic) { answers.push_back(organic); });
    EXPECT_THAT(answers, IsEmpty());
    AdjustDataTracker::Instance().SetAdjustAttributionNetWork("Organic");
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
}  // namespace services
