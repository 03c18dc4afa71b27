/*
 * Tests how each strategy spreads requests over several networks. AskForEverything sends one
 * request of each kind and returns what reached the networks, and Checks collects the five
 * readiness answers, so one comparison covers a whole strategy. The networks differ in weight,
 * switches and readiness, and the adID before each recorded operation tells which was chosen.
 * Where a draw is involved, weights of 0 make its result certain.
 */
#include "ads/ads_fixture.h"
#include "ads/strategies/percent_ad_adapter.h"
#include "ads/strategies/percent_each_ad_adapter.h"
#include "ads/strategies/queue_ad_adapter.h"

namespace ads {
namespace {

class AdStrategiesTest : public AdsTest {
protected:
    // Every operation that reaches a network, once.
    Lines AskForEverything(IAdAdapter& strategy) {
        strategy.preloadRewardVideoAd(true, {}, false);
        strategy.preloadInterstitialAd(1, 1, true, {}, false);
        strategy.preloadImageInterstitialAd(false);
        strategy.showRewardVideo({}, "");
        strategy.showInterstitialAd({}, "");
        strategy.showImageInterstitialAd({}, "");
        strategy.showBannerAd(0, 0, false, {});
        strategy.hideBanner();
        strategy.showNative(1, 2, 3, 4, "");
        strategy.hideNative();
        strategy.showSplash();
        return TakeCalls();
    }
    // The answers come in a fixed order that the tests rely on: reward, reward by price,
    // interstitial, interstitial by price, image.
    static std::vector<bool> Checks(IAdAdapter& strategy) {
        return {strategy.canShowRewardAd(), strategy.canShowHighRewardAdPrice(1),
                strategy.canShowInterstitialAd(), strategy.canShowHighInterstitialAdPrice(1),
                strategy.canShowImageInterstitialAd()};
    }
};

TEST_F(AdStrategiesTest, CompositeUsesTheFirstNetworkThatIsOnAndReady) {
    CompositeAdAdapter strategy;
    AdConfig withSplash = Network("c");
    withSplash.enableSplash = true;
    // The first network has no adapter registered and is skipped with a log line. The second has
    // one, but no kind of advert switched on.
    strategy.Init({{.adID = "unknown"}, {.adID = "a"}, Network("b"), withSplash});
    EXPECT_EQ(logged("AdAdapter is Null![adID=unknown]"), 1);
    EXPECT_EQ(strategy.GetAdAdapter("b")->getConfig()->adID, "b");
    EXPECT_EQ(strategy.GetAdAdapter("unknown"), nullptr);

    networks.ready = {"a"};
    // Being ready is not enough: a has its kinds switched off, while b and c are on but not ready.
    EXPECT_EQ(Checks(strategy), std::vector(5, false));
    networks.ready = {"a", "c"};
    EXPECT_EQ(Checks(strategy), std::vector(5, true));
    // Loads and hideBanner go to both networks that are on. Full-screen adverts go to c, the ready
    // one, but banner and native adverts to b, the first that is on, as they are not checked for
    // readiness. The splash goes to c, where alone it is enabled.
    EXPECT_EQ(AskForEverything(strategy),
              (Lines{"b.loadReward", "c.loadReward", "b.loadInter", "c.loadInter", "b.loadImage",
                     "c.loadImage", "c.reward", "c.inter", "c.image", "b.banner", "b.hideBanner",
                     "c.hideBanner", "b.native 1 2 3 4", "b.hideNative", "c.splash"}));
}

TEST_F(AdStrategiesTest, PercentDrawsOneNetworkByWeight) {
    int second = 0;
    for (int run = 0; run < 400; ++run)
        second += PercentAdAdapter().Init({Network("a", 1), Network("b", 3)})->at(0).adID == "b";
    // With weights 1 and 3, b is expected in 400 * 3 / 4 = 300 runs. The standard deviation is
    // about 8.7, so a margin of 35 is some four deviations and a chance failure is rare.
    EXPECT_NEAR(second, 300, 35);
    TakeEvents();

    PercentAdAdapter strategy;
    networks.ready = {"a", "b"};
    // With weight 0, a cannot be drawn, so the list that Init returns holds just b.
    ASSERT_EQ(
        strategy.Init({Network("a", 0), {.adID = "b", .enableReward = true, .imageInterstitialID = "image"}})
            ->size(),
        1u);
    EXPECT_EQ(TakeEvents(), Lines{"InitializePercentAd ChoseAd=b"});
    // Network b has no interstitials, which makes the third and fourth answers false. Its image
    // advert can be checked and shown, although the image preload below reaches no network.
    EXPECT_EQ(Checks(strategy), (std::vector{true, true, false, false, true}));
    EXPECT_EQ(AskForEverything(strategy), (Lines{"b.loadReward", "b.reward", "b.image"}));

    // When no weight is left to draw from, Init returns nothing and tracks an error.
    EXPECT_FALSE(PercentAdAdapter().Init({Network("a", 0)}));
    EXPECT_EQ(TakeEvents(), Lines{"InitializePercentAdError"});
}

TEST_F(AdStrategiesTest, PercentEachDrawsAmongThoseThatCanServeAndPreloadsTheRest) {
    PercentEachAdAdapter strategy;
    strategy.Init({{.adID = "a", .percentWeight = 100}, Network("b", 0), Network("c")});
    networks.ready = {"b", "c"};
    // The reward and interstitial loads go to a, the one network that is not ready. The shows go
    // to c: a cannot serve them despite its weight of 100, and b is ready but has weight 0. Hiding
    // reaches both b and c, as it involves no draw.
    EXPECT_EQ(
        AskForEverything(strategy),
        (Lines{"a.loadReward", "a.loadInter", "c.loadImage", "c.reward", "c.inter", "c.image", "c.banner",
               "b.hideBanner", "c.hideBanner", "c.native 1 2 3 4", "b.hideNative", "c.hideNative"}));
    // No network has a splash, so that draw has no candidates and leaves the log line and the
    // error event.
    EXPECT_EQ(logged("showSplashavailCount0"), 1);
    EXPECT_EQ(TakeEvents(), Lines{"InitializePercentEachAdError"});
}

TEST_F(AdStrategiesTest, PercentEachAnswersPriceAndImageChecksForOneDrawnNetwork) {
    PercentEachAdAdapter strategy;
    strategy.Init({Network("a"), Network("b", 0)});
    networks.ready = {"b"};
    // The plain checks are true as soon as b is ready. The price and image checks draw one network
    // first, which is a because b has weight 0, and a is not ready.
    EXPECT_EQ(Checks(strategy), (std::vector{true, false, true, false, false}));
    networks.ready = {"a"};
    EXPECT_EQ(Checks(strategy), std::vector(5, true));
}

// A network that also takes requests by placement. Its loads note the placement, and for rewards
// the configured rewardID too; a show would appear as "show" in the record.
class FakeQueueAdapter : public FakeAdapter, public IQueueAdAdapter {
public:
    using FakeAdapter::FakeAdapter;

    bool canShowReward(const std::string&) override { return true; }
    bool canShowInterstitial(const std::string&) override { return true; }
    void preloadRewardVideoAd(const std::string& id, const AdLoadListener&) override {
        Note(id + " of " + getConfig()->rewardID);
    }
    void preloadInterstitialAd(const std::string& id, const AdLoadListener&) override { Note(id); }
    void showInterstitialAd(const std::string&, const AdShowListener&, const std::string&) override {
        Note("show");
    }
    void showRewardVideo(const std::string&, const AdShowListener&, const std::string&) override {
        Note("show");
    }
};

TEST_F(AdStrategiesTest, QueuePreloadsItsPlacementsInTurnAndShowsNothing) {
    RegisterAdapter("QAdAdapter", [this] { return std::make_unique<FakeQueueAdapter>(networks); });
    QueueAdAdapter strategy;
    strategy.init(1, 1,
                  {{"q", "r1", AdType::REWARD_AD},
                   {"a", "r2", AdType::REWARD_AD},
                   {"q", "i1", AdType::INTERSTITIAL},
                   {"q", "r3", AdType::REWARD_AD}});
    // Each round takes the next reward placement. The second is r2 on network a, whose adapter has
    // no placement interface, so that round loads no reward video; the fourth is back at r1. The
    // single interstitial placement comes up every time. Both reward placements of q reach it
    // joined, as "r1,r3".
    for (const Lines& expected : {Lines{"q.r1 of r1,r3", "q.i1"}, Lines{"q.i1"},
                                  Lines{"q.r3 of r1,r3", "q.i1"}, Lines{"q.r1 of r1,r3", "q.i1"}})
        EXPECT_EQ(AskForEverything(strategy), expected);
    EXPECT_EQ(Checks(strategy), (std::vector{true, true, true, true, false}));
}

TEST_F(AdStrategiesTest, TheAppConfigurationChoosesTheStrategy) {
    // Each strategy is recognised by the line it logs. The last row sets both options, and
    // adLoadType wins over isPercentADChose.
    for (const auto& [settings, line] :
         {std::pair{"{}", "Initialize Ad:a"},
          {R"({"isPercentADChose": true})", "PercentAd success :a"},
          {R"({"adLoadType": "PercentEach", "isPercentADChose": true})", "Initialize PEAd:a"}}) {
        Launch(settings);
        manager().InitAd({Network("a")}, Row("{}"));
        EXPECT_EQ(logged(line), 1) << settings;
    }
}

}  // namespace
}  // namespace ads
