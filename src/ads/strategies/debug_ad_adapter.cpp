/*
 * Plays out an advert without showing one: each show logs a line, tracks a debug event and reports
 * the close to the listener. This all happens inside the show call, so onClose has already run
 * when the caller receives true.
 */
#include "ads/strategies/debug_ad_adapter.h"

#include "services/analytics/kavo_data_tracker.h"

namespace ads {
namespace {

// The null passed to onClose is the absent revenue record, so listeners have to accept it.
bool CloseAtOnce(const std::string& event, const std::string& unitId, const AdShowListener& listener) {
    services::KavoDataTracker::Instance().trackEvent(event, "", nullptr, nullptr);
    listener.onClose(unitId, nullptr);
    return true;
}

}  // namespace

void DebugAdAdapter::init(const std::string&, const std::string&, const AdConfig& config) {
    Say("init debug ad!");
    // Kept because the shows pass its unit IDs to onClose, so init has to come before them.
    _adConfig = config;
}

bool DebugAdAdapter::showRewardVideo(const AdShowListener& listener, const std::string&) {
    Say("show debug reward ad!");
    return CloseAtOnce("DebugReward", _adConfig.rewardID, listener);
}

bool DebugAdAdapter::showInterstitialAd(const AdShowListener& listener, const std::string&) {
    Say("show debug interstitial ad!");
    return CloseAtOnce("DebugInterstitial", _adConfig.interstitialID, listener);
}

bool DebugAdAdapter::showImageInterstitialAd(const AdShowListener& listener, const std::string&) {
    Say("show debug iamgeInterstitial ad!");
    return CloseAtOnce("DebugImageInterstitial", _adConfig.imageInterstitialID, listener);
}

bool DebugAdAdapter::Say(std::string_view line) {
    engine::LogInfo(line);
    return true;
}

}  // namespace ads
