/*
 * Spreads requests over the networks by drawing one by weight at the moment of the request. Reward
 * and interstitial calls first sort the networks through Answering: those not ready get preloaded,
 * and a show draws from those that are. Banner, native and splash draw from the networks whose
 * switch is on, without asking for readiness. No draw is remembered, so each call stands alone.
 */
#include "ads/strategies/percent_each_ad_adapter.h"

#include "framework/util/game_utils.h"
#include "services/analytics/data_tracking_manager.h"

namespace ads {

std::optional<std::vector<AdConfig>> PercentEachAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
    for (const AdConfig& config : adConfigs) {
        engine::LogInfo("Initialize PEAd:" + config.adID);
        AddNetwork(config);
    }
    return adConfigs;
}

void PercentEachAdAdapter::preloadRewardVideoAd(bool vertical, const AdLoadListener& listener,
                                                bool isIgnoreReady) {
    // Networks that are already ready are left out whatever isIgnoreReady says; the flag only
    // reaches those that answered false.
    for (IAdAdapter* network : Answering(false, &IAdAdapter::canShowRewardAd))
        network->preloadRewardVideoAd(vertical, listener, isIgnoreReady);
}

void PercentEachAdAdapter::preloadInterstitialAd(int width, int height, bool vertical,
                                                 const AdLoadListener& listener, bool isIgnoreReady) {
    for (IAdAdapter* network : Answering(false, &IAdAdapter::canShowInterstitialAd))
        network->preloadInterstitialAd(width, height, vertical, listener, isIgnoreReady);
}

void PercentEachAdAdapter::preloadImageInterstitialAd(bool isIgnoreReady) {
    const Networks candidates = With(ImagePreload);
    // Leaves before the count is logged and a draw is made over no weights.
    if (candidates.empty()) return;
    if (IAdAdapter* network = DrawCandidate("preloadImageInterstitialAd", candidates))
        network->preloadImageInterstitialAd(isIgnoreReady);
}

bool PercentEachAdAdapter::canShowRewardAd() {
    // Needs no draw: one ready network is enough, and showRewardVideo then draws only from the
    // ready ones.
    return !Answering(true, &IAdAdapter::canShowRewardAd).empty();
}

bool PercentEachAdAdapter::canShowInterstitialAd() {
    return !Answering(true, &IAdAdapter::canShowInterstitialAd).empty();
}

bool PercentEachAdAdapter::canShowImageInterstitialAd() {
    // Take A with an image unit ID and B without: when the draw gives index 1, B fails the Image
    // test and the answer is false, even if A is ready.
    IAdAdapter* network = DrawAmongAll("canShowImageInterstitialAd", Image);
    return network && network->canShowImageInterstitialAd();
}

bool PercentEachAdAdapter::canShowHighRewardAdPrice(float price) {
    IAdAdapter* network = DrawAmongAll("canShowHighRewardAdPrice", Rewarded);
    return network && network->canShowHighRewardAdPrice(price);
}

bool PercentEachAdAdapter::canShowHighInterstitialAdPrice(float price) {
    IAdAdapter* network = DrawAmongAll("canShowHighInterstitialAdPrice", Interstitial);
    return network && network->canShowHighInterstitialAdPrice(price);
}

bool PercentEachAdAdapter::showRewardVideo(const AdShowListener& listener, const std::string& position) {
    IAdAdapter* network = DrawCandidate("showRewardVideo", Answering(true, &IAdAdapter::canShowRewardAd));
    return network && network->showRewardVideo(listener, position);
}

bool PercentEachAdAdapter::showInterstitialAd(const AdShowListener& listener, const std::string& position) {
    IAdAdapter* network =
        DrawCandidate("showInterstitialAd", Answering(true, &IAdAdapter::canShowInterstitialAd));
    return network && network->showInterstitialAd(listener, position);
}

bool PercentEachAdAdapter::showImageInterstitialAd(const AdShowListener& listener,
                                                   const std::string& position) {
    IAdAdapter* network =
        DrawCandidate("showImageInterstitialAd", Answering(true, &IAdAdapter::canShowImageInterstitialAd));
    // Answering looks at no switches, so the drawn network may lack an image unit ID and is tested
    // for one here. If it fails, the result is false without a second draw.
    return network && Image(*network->getConfig()) && network->canShowImageInterstitialAd() &&
           network->showImageInterstitialAd(listener, position);
}

void PercentEachAdAdapter::showBannerAd(int width, int height, bool showAtTop,
                                        const AdShowListener& listener) {
    if (IAdAdapter* network = DrawCandidate("showBannerAd", With(Banner)))
        network->showBannerAd(width, height, showAtTop, listener);
}

void PercentEachAdAdapter::showNative(float x, float y, float width, float height,
                                      const std::string& position) {
    if (IAdAdapter* network = DrawCandidate("showNative", With(Native)))
        network->showNative(x, y, width, height, position);
}

void PercentEachAdAdapter::hideNative() {
    // showNative may have drawn any of these networks and the draw is not stored, so all of them
    // are told to hide.
    for (IAdAdapter* network : With(Native)) network->hideNative();
}

void PercentEachAdAdapter::showSplash() {
    if (IAdAdapter* network = DrawCandidate("showSplash", With(Splash))) network->showSplash();
}

// Keeps the networks whose check returns the given answer, in configuration order. Each network is
// asked, even after one has matched, and the enable switches are not consulted.
SelectionStrategy::Networks PercentEachAdAdapter::Answering(bool answer, bool (IAdAdapter::*check)()) const {
    Networks networks = With(Any);
    std::erase_if(networks, [&](IAdAdapter* network) { return (network->*check)() != answer; });
    return networks;
}

IAdAdapter* PercentEachAdAdapter::Draw(const std::string& tag, const Networks& networks) {
    std::vector<int> weights;
    for (const IAdAdapter* network : networks) weights.push_back(network->getConfig()->percentWeight);
    const int drawn = framework::GameUtils::WeightRandom(weights);
    if (drawn < 0) {
        // Sent when a draw for a request fails; Init itself draws nothing.
        services::DataTrackingManager::Instance().trackEvent("InitializePercentEachAdError");
        return nullptr;
    }
    // The number is the position in the list passed in, not in the configuration: if only the
    // second and third networks are ready, showRewardVideoRandom1 means the third.
    engine::LogInfo(tag + "Random" + std::to_string(drawn));
    return networks.at(drawn);
}

IAdAdapter* PercentEachAdAdapter::DrawCandidate(const std::string& tag, const Networks& candidates) {
    engine::LogInfo(tag + "availCount" + std::to_string(candidates.size()));
    return Draw(tag, candidates);
}

IAdAdapter* PercentEachAdAdapter::DrawAmongAll(const std::string& tag, Switch mustBeOn) const {
    // The switch is read after the draw, so the weights of switched-off networks count too, and a
    // hit on one gives null.
    IAdAdapter* network = Draw(tag, With(Any));
    return network && mustBeOn(*network->getConfig()) ? network : nullptr;
}

}  // namespace ads
