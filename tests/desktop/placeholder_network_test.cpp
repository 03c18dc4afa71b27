/*
 * Shows adverts of the placeholder network through AdManager and checks what callers see of them:
 * closes, prices, readiness and the flags for an advert on show. Start has to come first in a
 * test: it launches the scene, hands the manager the network and makes the listener copy each
 * closed advert into closes. A test may then set the stock through Placeholders(), and lets time
 * pass or presses buttons through the driver.
 */
#include "ads/ad_manager.h"
#include "engine/ui/input.h"
#include "framework/config/game_config_helper.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace desktop {
namespace {

using ads::AdInfo, ads::AdManager;

// The packaged advert configuration, on a scene with no game.
class PlaceholderNetworkTest : public support::GameTest {
protected:
    void Start(bool withSplash = false) {
        options.scene = "Scenes/Demo";
        Launch();
        rt().log().SetFilter(engine::LogLevel::Info);
        framework::AdConfig network = framework::GameConfigHelper::GetLocalAdConfig().value();
        // Can only switch the splash on; one already enabled by the configuration stays.
        network.enableSplash |= withSplash;
        manager().InitAd({network}, framework::GameConfigHelper::GetConfig());
        listener.onCloseListener += [this](const std::string&, const AdInfo* ad) { closes.push_back(*ad); };
    }
    static AdManager& manager() { return AdManager::Instance(); }

    ads::AdShowListener listener;
    std::vector<AdInfo> closes;
};

TEST_F(PlaceholderNetworkTest, AVideoCanBeClosedOnlyAfterItsCountdownAndPaysOnce) {
    Start();
    // Game time stands still, so the countdown has to run on unscaled time: 1 is left at 2.5 s,
    // and closing works at 3.1 s.
    rt().clock().timeScale = 0;
    manager().ShowRewardBasedVideoWithKey(listener, "Wheel");
    drive().Wait(2.5);
    EXPECT_EQ(drive().Text("AdPlaceholder/countdown"), "1");
    EXPECT_THROW(drive().Tap("AdPlaceholder/closeBtn"), app::DriverError);
    EXPECT_FALSE(manager().canShowInterstitialAd());

    drive().Wait(0.6);
    const engine::Vec2 button = drive().Get("AdPlaceholder/closeBtn").ScreenRect().center();
    // No frame passes between the two presses, yet only one close may be reported.
    for (int press = 0; press < 2; ++press) {
        rt().input().Press(button);
        rt().input().Release(button);
    }
    drive().Frame();
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_DOUBLE_EQ(closes[0].ecpm, 60);
    // An ecpm is the price of a thousand views, so one view is 60 / 1000 = 0.06.
    EXPECT_DOUBLE_EQ(closes[0].price, 0.06);
    EXPECT_FALSE(support::IsAdvertUp(drive()) || manager().isShowReward);
    EXPECT_EQ(logged(R"(trackEvent:Uparpu_RewardedVideo_Show, jsonParams:{"position": "Wheel"})"), 1);
}

TEST_F(PlaceholderNetworkTest, ReadinessAndPriceFollowTheStock) {
    Start();
    Placeholders().rewarded.ready = false;
    Placeholders().interstitial.price = 0.1;
    EXPECT_FALSE(manager().isRewardReady());
    // 0.1f is slightly above the double 0.1, yet a limit equal to the price must pass.
    EXPECT_TRUE(manager().canShowHighInterstitialAdPrice(0.1f, false));
    EXPECT_FALSE(manager().canShowHighInterstitialAdPrice(0.11f, false));

    manager().ShowInterstitialWithKey(listener, "Pause");
    support::WatchAdvert(drive());
    ASSERT_EQ(closes.size(), 1u);
    EXPECT_EQ(closes[0].price, 0.1);
}

TEST_F(PlaceholderNetworkTest, ACloseMayBringUpTheNextAdvert) {
    Start();
    // The second advert opens inside the first one's close callback, so the first must not clear
    // isShowInterstitial after calling its listeners.
    listener.onCloseListener +=
        [](const std::string&, const AdInfo*) { manager().ShowImageInterstitialWithKey({}, "Second"); };
    manager().ShowInterstitialWithKey(listener, "First");
    support::WatchAdvert(drive());
    EXPECT_TRUE(manager().isShowInterstitial);
    support::WatchAnyAdverts(drive());
    EXPECT_THAT(Placeholders().shownPositions, testing::ElementsAre("First", "Second"));
    EXPECT_FALSE(manager().isShowInterstitial);
}

TEST_F(PlaceholderNetworkTest, TheBannerKeepsToTheBottomStrip) {
    options.runtime.screenSize = {540, 1170};
    Start();
    manager().showBannerAd();
    // A second call must not stack another banner, since one hideBanner has to clear it.
    manager().showBannerAd();
    const engine::Rect strip = drive().Get("BannerPlaceholder/view").ScreenRect();
    EXPECT_EQ(strip.min, engine::Vec2(0, 0));
    EXPECT_EQ(strip.max, engine::Vec2(540, 55));
    manager().hideBanner();
    EXPECT_FALSE(drive().IsVisible("BannerPlaceholder"));
}

TEST_F(PlaceholderNetworkTest, ASplashShowsOnlyWhenSwitchedOnAndEndsByItself) {
    Start();
    EXPECT_FALSE(support::IsAdvertUp(drive()));
    Start(true);
    EXPECT_TRUE(support::IsAdvertUp(drive()));
    drive().Wait(3.1);
    EXPECT_FALSE(support::IsAdvertUp(drive()));
}

}  // namespace
}  // namespace desktop
