/*
 * Fills the place of a network behind IAdAdapter, so that the strategies can route calls to it
 * like any other. Its checks answer true, but a strategy that filters by switch reads the switches
 * from the configuration stored by init, and so passes this network over for a format that is off
 * there.
 */
#pragma once

#include "ads/ad_adapter.h"

namespace ads {

// The network "debug": always ready, it only logs, and closes each advert at once with no revenue record.
class DebugAdAdapter : public IAdAdapter {
public:
    void init(const std::string& appID, const std::string& appKey, const AdConfig& config) override;
    // Never null, so With can test this network's switches. The pointer leads into the adapter and
    // is valid only as long as the adapter lives.
    const AdConfig* getConfig() const override { return &_adConfig; }

    // The load listener is not called, so code waiting for a load callback gets none from here.
    void preloadRewardVideoAd(bool, const AdLoadListener&, bool) override { Say("preload debug reward ad!"); }
    void preloadInterstitialAd(int, int, bool, const AdLoadListener&, bool) override {
        Say("preload debug interstitial ad!");
    }

    bool canShowRewardAd() override { return Say("canShowRewardAd debug!"); }
    bool canShowInterstitialAd() override { return Say("canShowInterstitialAd debug!"); }
    bool canShowImageInterstitialAd() override { return true; }
    bool canShowHighRewardAdPrice(float) override { return Say("can show high price"); }
    bool canShowHighInterstitialAdPrice(float) override { return Say("can show high price"); }

    bool showRewardVideo(const AdShowListener& listener, const std::string& position) override;
    bool showInterstitialAd(const AdShowListener& listener, const std::string& position) override;
    bool showImageInterstitialAd(const AdShowListener& listener, const std::string& position) override;

    void showBannerAd(int, int, bool, const AdShowListener&) override { Say("show debug banner!"); }
    void hideBanner() override { Say("hide debug banner!"); }
    void showNative(float, float, float, float, const std::string&) override { Say("show debug native"); }
    void hideNative() override { Say("hide debug native"); }
    void showSplash() override { Say("show debug splash"); }

private:
    // Logs the line and answers true.
    static bool Say(std::string_view line);

    AdConfig _adConfig;
};

}  // namespace ads
