/*
 * Answers the game's advert calls without a real network: it says whether an advert is ready, puts
 * up a template in its place, tells the listener and posts a show event. The adapter reads the
 * shared stock at each question, so a change made through Placeholders() counts from the next
 * call. Videos, interstitials and the splash go through Show, which lets one be up at a time,
 * while banner and native adverts have slots of their own. Nothing clears the weak slots by hand:
 * the end of a view makes room for the next.
 */
#include "desktop/adverts/placeholder_network.h"

#include "ads/ad_adapter.h"
#include "desktop/adverts/placeholders.h"
#include "engine/io/native.h"

namespace desktop {

using ads::AdConfig, ads::AdInfo, ads::AdShowListener;
using engine::Json, engine::Weak;

namespace {

// An eCPM is the revenue of a thousand impressions, so 0.05 for one impression is an eCPM of 50.
constexpr double kImpressionsPerEcpm = 1000;
constexpr const char* kSourceId = "placeholder-source";

constinit engine::PerRun<PlaceholderStock> stock;

// As a phone's network does it: by a named message to the analytics hub.
void ReportShow(const std::string& event, const std::string& unitId, const std::string& position,
                const AdInfo& ad = {}) {
    const Json callbackInfo = Json::Object({{"adunit_id", unitId},
                                            {"adsource_id", kSourceId},
                                            {"adsource_price", ad.ecpm},
                                            {"publisher_revenue", ad.price},
                                            {"currency", "CNY"}});
    // callbackInfo goes in as dumped text, a JSON string inside the JSON message, so a reader has
    // to parse twice.
    const Json message =
        Json::Object({{"eventName", event},
                      {"parameters", Json::Object({{"position", position}})},
                      {"atadInfoParameters", Json::Object({{"callbackInfo", callbackInfo.Dump()}})}});
    engine::Rt().native().Post("DataTrackingManager", "NativeTrackEvent", message.Dump());

    // The splash and the banner pass no position: they are reported but not remembered.
    if (position.empty()) return;
    stock->shownPositions.push_back(position);
    // Trimmed after each push, so the 257th position drops the first.
    if (stock->shownPositions.size() > PlaceholderStock::kRememberedShows) stock->shownPositions.pop_front();
}

template <class T>
void Remove(const Weak<T>& view) {
    if (view) view->node().Destroy();
}

class PlaceholderAdAdapter : public ads::IAdAdapter {
public:
    void init(const std::string&, const std::string&, const AdConfig& config) override { config_ = config; }
    const AdConfig* getConfig() const override { return &config_; }

    bool canShowRewardAd() override { return stock->rewarded.ready && !fullScreen_; }
    bool canShowInterstitialAd() override { return stock->interstitial.ready && !fullScreen_; }
    bool canShowImageInterstitialAd() override { return stock->image.ready && !fullScreen_; }
    bool canShowHighRewardAdPrice(float price) override {
        // Compared as floats, so that an offer of 0.1 meets a floor of 0.1f, which as a double
        // lies slightly above 0.1.
        return canShowRewardAd() && static_cast<float>(RewardedRevenue().price) >= price;
    }
    bool canShowHighInterstitialAdPrice(float price) override {
        return canShowInterstitialAd() &&
               static_cast<float>(InterstitialRevenue(stock->interstitial).price) >= price;
    }

    bool showRewardVideo(const AdShowListener& listener, const std::string& position) override {
        // The configuration must list at least one rewarded unit, as front() needs an element.
        return Show("RewardedVideo", "Uparpu_RewardedVideo_Show", config_.getRewardIDs().front(),
                    RewardedRevenue(), listener, position);
    }
    bool showInterstitialAd(const AdShowListener& listener, const std::string& position) override {
        return Show("Interstitial", "Uparpu_Interstitial_Show", config_.getInterstitialIDs().front(),
                    InterstitialRevenue(stock->interstitial), listener, position);
    }
    bool showImageInterstitialAd(const AdShowListener& listener, const std::string& position) override {
        return Show("ImageInterstitial", "Uparpu_Image_Interstitial_Show", config_.imageInterstitialID,
                    InterstitialRevenue(stock->image), listener, position);
    }
    void showSplash() override { Show("Splash", "Uparpu_Splash_Show", config_.splashID, {}, {}, ""); }

    // Always the strip at the bottom, which the game keeps free.
    void showBannerAd(int, int, bool, const AdShowListener& listener) override {
        // A banner that is already up stays, and the new listener is not called.
        if (banner_) return;
        banner_ = engine::Instantiate<BannerPlaceholder>("Prefabs/Adverts/Banner");
        ReportShow("Uparpu_Banner_Show", config_.bannerID, "");
        listener.onAdShow(config_.bannerID);
    }
    void hideBanner() override { Remove(banner_); }

    void showNative(float x, float y, float width, float height, const std::string& position) override {
        // A second call moves the view that is up, yet is reported as another show.
        if (!native_) native_ = engine::Instantiate<NativePlaceholder>("Prefabs/Adverts/Native");
        native_->Place({x, y}, {width, height});
        ReportShow("Uparpu_Native_Show", config_.nativeID, position);
    }
    void hideNative() override { Remove(native_); }

private:
    static AdInfo Revenue(const PlaceholderStock::Offer& offer, double configuredEcpm) {
        // A price in the stock wins: 0.05 gives an eCPM of 50. Without one, a configured eCPM of
        // 80 gives a price of 0.08.
        if (offer.price) return {*offer.price * kImpressionsPerEcpm, *offer.price, kSourceId};
        return {configuredEcpm, configuredEcpm / kImpressionsPerEcpm, kSourceId};
    }
    AdInfo RewardedRevenue() const { return Revenue(stock->rewarded, config_.defaultRewardPrice); }
    AdInfo InterstitialRevenue(const PlaceholderStock::Offer& offer) const {
        return Revenue(offer, config_.defaultInterPrice);
    }

    // Returns false, with no report or callback, while another full-screen advert is up. The ready
    // flags are not looked at here, only in the canShow methods. The listener gets onAdShow before
    // this returns, then onComplete and onClose, in that order, when the advert closes.
    bool Show(const std::string& prefab, const std::string& event, const std::string& unitId,
              const AdInfo& ad, const AdShowListener& listener, const std::string& position) {
        if (fullScreen_) return false;
        fullScreen_ = engine::Instantiate<AdPlaceholder>("Prefabs/Adverts/" + prefab);
        // Captures copies, as the caller's references may be gone when the advert closes. onClose
        // gets a pointer into this closure, good only during the call.
        fullScreen_->onClosed = [listener, unitId, ad] {
            engine::RunGuarded([&] { listener.onComplete(unitId); });
            listener.onClose(unitId, &ad);
        };
        ReportShow(event, unitId, position, ad);
        engine::RunGuarded([&] { listener.onAdShow(unitId); });
        return true;
    }

    AdConfig config_;
    Weak<AdPlaceholder> fullScreen_;
    Weak<BannerPlaceholder> banner_;
    Weak<NativePlaceholder> native_;
};

}  // namespace

PlaceholderStock& Placeholders() {
    return *stock;
}

void InstallPlaceholderNetwork() {
    ads::RegisterAdapter<PlaceholderAdAdapter>();
    engine::RegisterComponents<AdPlaceholder, BannerPlaceholder, NativePlaceholder>();
}

}  // namespace desktop
