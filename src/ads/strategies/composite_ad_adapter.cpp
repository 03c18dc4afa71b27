/*
 * Routes each advert call to the networks that Init adds through the base class. Preloads go to
 * each network whose switch is on, while checks and shows go through First, which walks the
 * enabled networks in configuration order. Init has to run before the rest: with no networks,
 * checks and shows answer false or do nothing. No choice is remembered between calls, so a show
 * picks its network afresh and may land on another one than the check before it.
 */
#include "ads/strategies/composite_ad_adapter.h"

namespace ads {

std::optional<std::vector<AdConfig>> CompositeAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
    for (const AdConfig& config : adConfigs) {
        engine::LogInfo("Initialize Ad:" + config.adID);
        AddNetwork(config);
    }
    // The whole list comes back, including configurations for which AddNetwork got no adapter.
    return adConfigs;
}

IAdAdapter* CompositeAdAdapter::GetAdAdapter(const std::string& adID) const {
    // With drops networks without a configuration before the lambda runs, so getConfig can be
    // dereferenced here.
    return First(Any, [&](IAdAdapter& network) { return network.getConfig()->adID == adID; });
}

void CompositeAdAdapter::preloadRewardVideoAd(bool vertical, const AdLoadListener& listener,
                                              bool isIgnoreReady) {
    for (IAdAdapter* network : With(Rewarded))
        network->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void CompositeAdAdapter::preloadInterstitialAd(int width, int height, bool vertical,
                                               const AdLoadListener& listener, bool isIgnoreReady) {
    for (IAdAdapter* network : With(Interstitial))
        network->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

void CompositeAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
    for (IAdAdapter* network : With(ImagePreload)) network->preloadImageInterstitialAd(isIgnoreReady);
}

bool CompositeAdAdapter::canShowRewardAd() {
    return First(Rewarded, &IAdAdapter::canShowRewardAd);
}

bool CompositeAdAdapter::canShowInterstitialAd() {
    return First(Interstitial, &IAdAdapter::canShowInterstitialAd);
}

bool CompositeAdAdapter::canShowImageInterstitialAd() {
    return First(Image, &IAdAdapter::canShowImageInterstitialAd);
}

bool CompositeAdAdapter::canShowHighRewardAdPrice(float price) {
    return First(Rewarded, [price](IAdAdapter& network) { return network.canShowHighRewardAdPrice(price); });
}

bool CompositeAdAdapter::canShowHighInterstitialAdPrice(float price) {
    return First(Interstitial,
                 [price](IAdAdapter& network) { return network.canShowHighInterstitialAdPrice(price); });
}

bool CompositeAdAdapter::showRewardVideo(const AdShowListener& listener, const std::string& position) {
    // Only the first ready network is tried. If its own show answers false, that is the result and
    // no later network is asked.
    IAdAdapter* network = First(Rewarded, &IAdAdapter::canShowRewardAd);
    return network && network->showRewardVideo(listener, position);
}

bool CompositeAdAdapter::showInterstitialAd(const AdShowListener& listener, const std::string& position) {
    IAdAdapter* network = First(Interstitial, &IAdAdapter::canShowInterstitialAd);
    return network && network->showInterstitialAd(listener, position);
}

bool CompositeAdAdapter::showImageInterstitialAd(const AdShowListener& listener,
                                                 const std::string& position) {
    IAdAdapter* network = First(Image, &IAdAdapter::canShowImageInterstitialAd);
    return network && network->showImageInterstitialAd(listener, position);
}

void CompositeAdAdapter::showBannerAd(int width, int height, bool showAtTop, const AdShowListener& listener) {
    if (IAdAdapter* network = First(Banner)) network->showBannerAd(width, height, showAtTop, listener);
}

void CompositeAdAdapter::showNative(float x, float y, float width, float height,
                                    const std::string& position) {
    if (IAdAdapter* network = First(Native)) network->showNative(x, y, width, height, position);
}

void CompositeAdAdapter::hideNative() {
    // Finds the same first native network that showNative used, as long as the switches stay
    // unchanged.
    if (IAdAdapter* network = First(Native)) network->hideNative();
}

void CompositeAdAdapter::showSplash() {
    if (IAdAdapter* network = First(Splash)) network->showSplash();
}

IAdAdapter* CompositeAdAdapter::First(Switch isOn, const std::function<bool(IAdAdapter&)>& isReady) const {
    for (IAdAdapter* network : With(isOn)) {
        // An empty isReady means the switch alone decides; it is tested first because calling an
        // empty std::function throws. With A switched off, B on but not ready and C ready, A is
        // not asked, B answers false and C is returned.
        if (!isReady || isReady(*network)) return network;
    }
    return nullptr;
}

}  // namespace ads
