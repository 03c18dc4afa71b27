/*
 * Declares the strategy that serves a request from the first suitable network. It adds no state to
 * that of the base class, so PercentAdAdapter can inherit the routing and replace only Init and
 * getConfig.
 */
#pragma once

#include "ads/strategies/selection_strategy.h"

namespace ads {

// Every network preloads; the first one in configuration order that can serve a request gets it.
class CompositeAdAdapter : public SelectionStrategy {
public:
    std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
    // Null when there is no such network.
    IAdAdapter* GetAdAdapter(const std::string& adID) const;

    void preloadRewardVideoAd(bool vertical, const AdLoadListener& listener, bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical, const AdLoadListener& listener,
                               bool isIgnoreReady) override;
    // Needs both the interstitial switch and an image unit ID, whereas the image check and show
    // need only the ID.
    void preloadImageInterstitialAd(bool isIgnoreReady) override;

    bool canShowRewardAd() override;
    bool canShowInterstitialAd() override;
    bool canShowImageInterstitialAd() override;
    bool canShowHighRewardAdPrice(float price) override;
    bool canShowHighInterstitialAdPrice(float price) override;

    bool showRewardVideo(const AdShowListener& listener, const std::string& position) override;
    bool showInterstitialAd(const AdShowListener& listener, const std::string& position) override;
    bool showImageInterstitialAd(const AdShowListener& listener, const std::string& position) override;

    void showBannerAd(int width, int height, bool showAtTop, const AdShowListener& listener) override;
    void showNative(float x, float y, float width, float height, const std::string& position) override;
    void hideNative() override;
    void showSplash() override;

private:
    // Gives null when no network passes. The pointer is borrowed from the strategy, which owns the
    // adapters, so it must not be deleted or kept beyond the strategy's life.
    IAdAdapter* First(Switch isOn, const std::function<bool(IAdAdapter&)>& isReady = {}) const;
};

}  // namespace ads
