/*
 * Tests the application settings and the loader that fetches configuration rows from a local
 * server. Listeners write what they hear into a list, so both the order and the number of
 * announcements can be checked. Loader cases first choose the served document, then start the
 * manager and let time run. A relaunch in between shows what is kept from one run to the next.
 */
#include <mutex>

#include "engine/io/native.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config_helper.h"
#include "framework/util/platform_hooks.h"
#include "support/engine_test.h"
#include "support/local_server.h"

namespace {

using namespace framework;
using testing::ElementsAre;

struct AppConfigTest : support::EngineTest {
    // Loads the overrides anew before returning the instance, so a later call in the same test
    // changes the settings.
    static AppConfig& With(std::string_view overrides) {
        AppConfig::Load(engine::Json::Parse(overrides));
        return AppConfig::Instance();
    }
};

TEST_F(AppConfigTest, EventNamesComeFromMarkersTheFileAndTheBuiltInList) {
    // Both lists are flat pairs of name and value. For the repeated "a" the last value wins, and
    // "odd" has no partner, so it yields nothing.
    const AppConfig& config =
        With(R"({"trackingIOEvent": ["a", "1", "a", "2"], "adjustTrackEvent": ["x", "token", "odd"]})");
    EXPECT_EQ(config.GetThinkingdatEvent("EnterGame"), "APP_Open");
    // The markers are stripped and the name between them is used without being listed.
    EXPECT_EQ(config.GetThinkingdatEvent("#S#Own#S#"), "Own");
    EXPECT_EQ(config.GetThinkingdatEvent("Unknown"), std::nullopt);
    EXPECT_EQ(config.GetTrackingIOEvent("a"), "2");
    EXPECT_EQ(config.GetTrackingIOEvent("Withdraw"), "Withdraw");
    EXPECT_EQ(config.GetTrackingIOEvent("Get_Coin"), std::nullopt);
    EXPECT_EQ(config.GetAdjustTrackEvent("x"), "token");
    EXPECT_EQ(config.GetAdjustTrackEvent("odd"), std::nullopt);
}

TEST_F(AppConfigTest, MistakesAreLoggedAndStopTheCompletion) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"adLoadType": "percent"})", "adLoadType"},
        {R"({"trackingIOEvent": ["a"]})", "热云事件配置长度必须是偶数!"},
        {R"({"adjustKey": "k", "adjustTrackEvent": ["a"]})", "adjust事件配置有误!"},
    };
    for (const auto& [overrides, message] : cases) {
        With(overrides);
        EXPECT_EQ(logged(message), 1);
        // The channel id is stored on completion, so a missing key shows that loading stopped
        // before that.
        EXPECT_FALSE(rt().prefs().HasKey("__CHANNEL_ID__")) << overrides;
    }
    With(R"({"thinkingdatEvent": ["a", "b"]})");
    // This mistake goes beyond a log entry and asks the runtime to quit.
    EXPECT_TRUE(rt().quitRequested());
}

TEST_F(AppConfigTest, TheFirstChannelStaysAndAMissingLanguageTakesTheFirstRow) {
    platformHooks->metaData = [](const std::string&) { return "first"; };
    EXPECT_EQ(With("{}").GetChannelID(), "first");
    Relaunch();
    // The hook now offers another channel, but the one stored in the first run wins.
    platformHooks->metaData = [](const std::string&) { return "second"; };
    AppConfig& config = With(R"({"localizedConfigs": [{"lang": "de"}, {"lang": "cn"}]})");
    EXPECT_EQ(config.GetChannelID(), "first");
    EXPECT_EQ(config.GetLocalizedConfig("cn").lang, "cn");
    EXPECT_EQ(config.GetLocalizedConfig("en").lang, "de");
}

struct ConfigLoaderTest : support::EngineTest {
    ConfigLoaderTest() {
        server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            // The handler runs on a server thread, while Serve may swap the document from the
            // test.
            std::scoped_lock lock(mutex);
            paths.push_back(request.path);
            response.set_content(document, "application/json");
        });
        // The placeholders are filled in by the loader; a later test sees them as the version and
        // a time in the request path.
        url = "http://" + server.Start() + "/{0}/{1}";
    }
    void Serve(std::string text) {
        std::scoped_lock lock(mutex);
        document = std::move(text);
    }
    void Start(std::shared_ptr<ThirdPartyConfigLoader> outside = nullptr) {
        AppConfig::Load(engine::Json::Parse(R"({"debug": true})"));
        ConfigManager::Instance().Init(engine::Node::Create("runner").Add<engine::Component>(), url,
                                       Note("first"), {}, outside, Note("remote"));
        // Added after Init, and still called for the row, between "first" and "remote".
        GameConfigHelper::SetonConfigLoadedEvent(Note("shared"));
        Frames(5);
    }
    ConfigListener Note(std::string what) {
        return [this, what](const GameConfigRow& row) { heard.push_back(what + " " + row->userLabel); };
    }

    std::mutex mutex;
    std::string document, url;
    std::vector<std::string> paths, heard;
    // Declared last and so destroyed first, before the mutex and the strings that its handler
    // uses.
    support::LocalServer<> server;
};

TEST_F(ConfigLoaderTest, ARemoteDocumentIsAnnouncedTwiceAndItsRowIsKept) {
    // A ratio of 0 keeps A from being chosen, so the result does not depend on chance.
    Serve(
        R"({"configs": [{"userLabel": "A", "labelRatio": 0}, {"userLabel": "B", "adConfigs": [{"appKey": "hush"}]}]})");
    Start();
    Run(3);
    EXPECT_THAT(heard, ElementsAre("first B", "shared B", "remote B"));
    // One request in three seconds: asking stops once a usable document has arrived.
    EXPECT_THAT(paths, ElementsAre("/1.0.0/1700000000000"));
    EXPECT_EQ(GameConfigHelper::GetRemoteConfig()->popInterval, 15);
    EXPECT_EQ(logged("hush"), 0);

    Relaunch();
    // The ratios now favour A, so B can come only from the choice kept from the earlier run.
    Serve(R"({"configs": [{"userLabel": "A"}, {"userLabel": "B", "labelRatio": 0}]})");
    Start();
    EXPECT_EQ(GameConfigHelper::GetConfig()->userLabel, "B");
}

TEST_F(ConfigLoaderTest, AnUnusableDocumentFallsBackToThePackagedOneAndIsAskedForEverySecond) {
    for (const char* bad : {"", "<html>", R"({"configs": []})", R"({"configs": [7]})"}) {
        // Ends the previous round before the lists are cleared, so nothing from it gets into this
        // one.
        Relaunch();
        heard.clear();
        paths.clear();
        Serve(bad);
        Start();
        Run(2.5);
        EXPECT_THAT(heard, ElementsAre("first UserA", "shared UserA")) << bad;
        EXPECT_TRUE(GameConfigHelper::GetConfig()->redPacketConfig.isOpenRedEnvelope);
        EXPECT_FALSE(GameConfigHelper::IsRemoteConfigLoaded());
        EXPECT_EQ(paths.size(), 4);

        Serve(R"({"configs": [{"userLabel": "Late"}]})");
        // One more second is enough for the next request to find the good document, without a
        // restart.
        Run(1);
        EXPECT_EQ(heard.back(), "remote Late");
    }
}

TEST_F(ConfigLoaderTest, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRestOfTheRowIsUsed) {
    // A string for a number, a fraction for a whole number and a number for a flag are refused.
    // 6.0 passes, because its value is whole.
    Serve(R"({"configs": [{"userLabel": "B", "adLoadInterval": "7", "labelRatio": 99.5, "openJV": 1,
                           "ReenterAdTime": 6.0, "openDataTracker": true}]})");
    Start();
    ASSERT_TRUE(GameConfigHelper::IsRemoteConfigLoaded());
    const auto row = GameConfigHelper::GetRemoteConfig();
    EXPECT_EQ(row->userLabel, "B");
    EXPECT_TRUE(row->openDataTracker);
    EXPECT_EQ(row->ReenterAdTime, 6);
    EXPECT_EQ(row->adLoadInterval, 4);
    EXPECT_EQ(row->labelRatio, 100);
    EXPECT_FALSE(row->openJV);
    for (const char* field : {"adLoadInterval", "labelRatio", "openJV"})
        EXPECT_EQ(logged(std::string("Kept the default of the field ") + field), 1) << field;
    // The log names the field but not the value that was refused.
    EXPECT_EQ(logged("99.5"), 0);
}

TEST_F(ConfigLoaderTest, AnOutsideLoaderReplacesTheDocumentAndAFailingListenerStopsNothing) {
    // The load merely waits a frame; the row comes from getConfig afterwards.
    struct Outside : ThirdPartyConfigLoader {
        std::string getConfig() override { return R"({"configs": [{"userLabel": "Outside"}]})"; }
        engine::Routine loadConfig(std::string, float) override { co_await engine::NextFrame(); }
    };
    Serve(R"({"configs": [{}], "enableConfigLoader": true})");
    // Registered before Start, so it throws during the announcement, and "remote" must hear the
    // row all the same.
    ConfigManager::Instance().OnConfigLoadedEvent.push_back(
        [](const auto&) { throw std::runtime_error("no"); });
    Start(std::make_shared<Outside>());
    EXPECT_THAT(heard, ElementsAre("remote Outside"));
}

}  // namespace
