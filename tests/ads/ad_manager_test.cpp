/*
 * Tests the advert manager from outside: a test initialises it with one fake network or none,
 * calls its public methods and compares the operations that reached the network and the events
 * that were tracked. Closing and dismissing are played by the test itself, through the listener
 * that the fake network kept from the last show. Tests that need a second run call Launch again,
 * which keeps the stored preferences.
 */
#include "ads/ads_fixture.h"

namespace ads {
namespace {

class AdManagerTest : public AdsTest {
protected:
    // Throws away the calls made during initialisation, so that a test sees just what its own
    // steps cause.
    void Start(std::string_view row = "{}", const AdConfig& network = Network("a")) {
        manager().InitAd({network}, Row(row));
        networks.ready = {"a"};
        TakeCalls();
    }
};

TEST_F(AdManagerTest, BeforeInitialisationOnlyAWantedBannerIsRemembered) {
    networks.ready = {"a"};
    EXPECT_FALSE(manager().canShowRewardAd(true) || manager().canShowInterstitialAd());
    manager().ShowRewardBasedVideoWithKey({}, "key");
    manager().showSplash();
    manager().preloadRewardAd();
    manager().showBannerAd();
    EXPECT_FALSE(manager().isShowReward);
    EXPECT_EQ(events, Lines{});

    // The banner asked for too early is shown now, ahead of the three first loads. The reward
    // video and the splash asked for too early are not made up for.
    manager().InitAd({Network("a")}, Row("{}"));
    EXPECT_EQ(TakeCalls(), (Lines{"a.banner", "a.loadInter", "a.loadImage", "a.loadReward"}));
}

TEST_F(AdManagerTest, PreloadsRepeatAtTheConfiguredInterval) {
    // Six calls are two rounds of the three loads that initialisation makes. An interval of 0
    // turns the repeats off instead of loading in every frame.
    for (const auto& [row, calls] : {std::pair{"{}", 6u}, {R"({"adLoadInterval": 0})", 0u}}) {
        Launch();
        Start(row);
        Run(9);
        EXPECT_EQ(TakeCalls().size(), calls) << row;
    }
}

TEST_F(AdManagerTest, PreloadSwitchesAddTheirLoads) {
    Start();
    manager().preloadADIngoreReady();
    EXPECT_EQ(TakeCalls(), Lines{});

    Launch();
    Start(
        R"({"preloadAdBeforeShow": true, "preloadAdAfterClose": true, "preloadBeforeCheck": true, "openManualADLoad": true})");
    manager().ShowInterstitialWithKey({}, "key");
    networks.listener.onClose("unit", nullptr);
    // The three loads before a.inter come from the request to show, the two after it from the
    // close, which reloads the interstitial kinds but no reward video.
    EXPECT_EQ(TakeCalls(),
              (Lines{"a.loadInter", "a.loadImage", "a.loadReward", "a.inter", "a.loadInter", "a.loadImage"}));

    manager().canShowRewardAd(true);
    networks.ready = {};
    manager().canShowRewardAd(false);
    manager().canShowHighRewardAdPrice(1, true);
    manager().preloadADIngoreReady();
    EXPECT_EQ(TakeCalls(), (Lines{"a.loadReward", "a.forceReward", "a.loadInter", "a.loadImage"}));
}

// The count goes on while the answer stays the same and starts again at 1 when it changes. Six
// checks give five events: isRewardReady tracks none, yet the reward check after it reports 2. The
// image check, called once, also reports 2, directly after the interstitial check's 1.
TEST_F(AdManagerTest, ChecksReportHowOftenTheyGaveTheSameAnswer) {
    Start();
    manager().isRewardReady();
    manager().canShowRewardAd(true);
    manager().canShowInterstitialAd();
    manager().canShowImageInterstitialAd();
    networks.ready = {};
    manager().canShowRewardAd(true);
    manager().canShowHighInterstitialAdPrice(1, true);
    EXPECT_EQ(
        events,
        (Lines{"CanShowReward canShow=True numCount=2", "CanShowInterstitial canShow=True numCount=1",
               "CanShowImageInterstitial canShow=True numCount=2", "CanShowReward canShow=False numCount=1",
               "canShowHighInterstitial canShowHighInterstitial=False numCount=1"}));
}

// The request is tracked and its stored count raised before it is known whether a network can
// serve it, so both happen here with nothing ready. The show flags, in contrast, must stay false,
// as no close would come to clear them.
TEST_F(AdManagerTest, ARequestThatNoNetworkServesIsCountedAndLeavesNoFlag) {
    Start();
    networks.ready = {};
    manager().ShowRewardBasedVideoWithKey({}, "key");
    manager().ShowImageInterstitialWithKey({}, "key");
    EXPECT_FALSE(manager().isShowReward || manager().isShowInterstitial);
    EXPECT_EQ(events, (Lines{"RewardVideo_ReqeustShow", "ImageInterstitial_RequestShow"}));
    EXPECT_EQ(rt().prefs().GetInt("RewardShowCount"), 1);
    EXPECT_EQ(rt().prefs().GetInt("ImageInterstitialShowCount"), 1);

    networks.ready = {"a"};
    manager().ShowInterstitialWithKey({}, "key");
    // With nothing ready the second request fails, and it must not clear the flag that the first
    // one set.
    networks.ready = {};
    manager().ShowInterstitialWithKey({}, "key");
    EXPECT_TRUE(manager().isShowInterstitial) << "the first one is still up";
}

// Dismissing takes another path than closing: the caller's own listener runs and the flag is
// cleared, but the close action set on the manager is left out.
TEST_F(AdManagerTest, ADismissedVideoRunsNoCloseHook) {
    Start();
    Lines steps;
    manager().SetRewardCloseAction([&] { steps.push_back("hook"); });
    AdShowListener listener;
    listener.onDissmissListener += [&](const std::string& unit) { steps.push_back(unit); };
    manager().ShowRewardBasedVideoWithKey(listener, "key");
    networks.listener.onDissmiss("unit");
    EXPECT_EQ(steps, Lines{"unit"});
    EXPECT_FALSE(manager().isShowReward);
}

// The test sends no close itself; it arrives during the show call, with a null AdInfo, which the
// listener records as the unit.
TEST_F(AdManagerTest, TheDebugNetworkClosesAtOnceWithNoRevenue) {
    Start("{}", {.adID = "debug", .enableReward = true, .rewardID = "unit"});
    Lines closes;
    AdShowListener listener;
    listener.onCloseListener +=
        [&](const std::string& unit, const AdInfo* ad) { closes.push_back(ad ? "revenue" : unit); };
    manager().ShowRewardBasedVideoWithKey(listener, "key");
    EXPECT_EQ(closes, Lines{"unit"});
    EXPECT_FALSE(manager().isShowReward);
}

TEST_F(AdManagerTest, ASplashComesAtTheStartAndOnReturnsAfterThePause) {
    manager().InitAd({{.adID = "a", .enableSplash = true}}, Row("{}"));
    EXPECT_EQ(TakeCalls(), Lines{"a.splash"});
    Frames(1);
    // The second pass loses focus at 179 seconds and regains it at 180, about one second later,
    // and still gets a splash. The pause is therefore not measured from the latest loss of focus.
    for (const auto& [seconds, expected] : {std::pair{179, Lines{}}, {180, Lines{"a.splash"}}}) {
        rt().SetFocus(false);
        rt().clock().SetNowMillis(kStartMillis + seconds * 1000);
        rt().SetFocus(true);
        Frames(3);
        EXPECT_EQ(TakeCalls(), expected) << seconds;
    }
}

TEST_F(AdManagerTest, AColdStartSplashUsesTheLastRunsNetworkAndReplacesTheOrdinaryOne) {
    const AdConfig network{.adID = "a", .enableSplash = true, .splashID = "splash", .slot_id = "slot"};
    // This first run leaves the network's configuration in the preferences, from which PreProcess
    // takes the splash in the next run, before InitAd.
    Start("{}", network);
    Launch();
    Lines shown;
    manager().SetPreSplashAction(
        [&](auto& splash, auto&, auto& slot, auto&) { shown.push_back(splash + slot); });
    manager().PreProcess();
    manager().InitAd({network}, Row("{}"));
    // The action gets the stored splashID first and the slot_id third, hence "splash" + "slot".
    // InitAd then asks the network for no splash of its own.
    EXPECT_EQ(shown, Lines{"splashslot"});
    EXPECT_EQ(TakeCalls(), Lines{});

    // Unreadable stored text must give false and not an exception.
    rt().prefs().SetString("ADManagerConfig", "{broken");
    EXPECT_FALSE(AdManager::LoadPrefsConfig());
}

TEST_F(AdManagerTest, AnEmptyAdvertListLeavesEveryCheckFalse) {
    // One pass for each strategy, since each picks its network in its own way and has to cope with
    // an empty list.
    for (const char* settings : {"{}", R"({"adLoadType": "Percent"})", R"({"adLoadType": "PercentEach"})"}) {
        Launch(settings);
        manager().InitAd({}, Row("{}"));
        manager().showBannerAd();
        manager().ShowInterstitialWithKey({}, "key");
        EXPECT_FALSE(manager().isRewardReady() || manager().canShowImageInterstitialAd() ||
                     manager().isShowInterstitial)
            << settings;
    }
}

TEST_F(AdManagerTest, ANativeAdvertTakesItsTopFromTheMarkAtRest) {
    Start();
    engine::Node& window = engine::InstantiateXml(
        R"(<Canvas><Node name="content" stretch="0"><Node name="mark" size="300 201" at="-200 540"/></Node></Canvas>)");
    // The window is at a tenth of its size here, but the advert must be placed as if it had
    // finished opening.
    window.Find("content")->scale = engine::Vec2(0.1f);  // still opening
    manager().showNative(*window.Find("mark"), 10, 0, "key");
    manager().hideNative();
    manager().showLastNative();
    // Left 1080 - 540 - 450, top 1920 - 1500 - 100.
    EXPECT_EQ(TakeCalls(), (Lines{"a.native 100 330 890 230", "a.hideNative", "a.native 100 330 890 230"}));

    // The remembered mark goes with its window, so repeating the last native advert must now do
    // nothing.
    window.Destroy();
    manager().showLastNative();
    EXPECT_EQ(TakeCalls(), Lines{});
}

}  // namespace
}  // namespace ads
