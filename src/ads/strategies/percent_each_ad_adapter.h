#pragma once

#include "ads/strategies/selection_strategy.h"

namespace ads {

// Draws a network by weight for each request, among those that can serve it. The high-price and image checks
// answer for one network drawn among all, and a later show draws again.
class PercentEachAdAdapter : public SelectionStrategy {
public:
    std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;

    void preloadRewardVideoAd(bool vertical, const AdLoadListener& listener, bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical, const AdLoadListener& listener,
                               bool isIgnoreReady) override;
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
    Networks Answering(bool answer, bool (IAdAdapter::*check)()) const;
    // These give null when the draw fails. The tag names the operation in the log.
    static IAdAdapter* Draw(const std::string& tag, const Networks& networks);
    static IAdAdapter* DrawCandidate(const std::string& tag, const Networks& candidates);
    IAdAdapter* DrawAmongAll(const std::string& tag, Switch mustBeOn) const;
};

}  // namespace ads
