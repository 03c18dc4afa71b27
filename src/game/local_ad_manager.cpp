/*
 * Puts one readiness check in front of each kind of advert. A request that finds no advert ready
 * returns false and drops its callback; otherwise the callback travels inside a close listener,
 * handed to the advert manager with the position. The two rewarded overloads share one base, each
 * leaving the other's kind of callback empty.
 */
#include "game/local_ad_manager.h"

#include "ads/ad_manager.h"
#include "game/screens/hint_view_manager.h"

namespace game {
namespace {

using ads::AdManager;

// The callbacks are captured by copy, because the advert closes after the request has returned.
// Either may be empty and is then skipped.
ads::AdShowListener OnClose(Action callback, LocalAdManager::PriceCallback priceCallback = {}) {
    ads::AdShowListener listener;
    listener.onCloseListener += [=](const std::string& /*codeID*/, const ads::AdInfo* adInfo) {
        if (callback) callback();
        // Without advert details the price callback still runs, with a default AdInfo, so its
        // receiver needs no null check.
        if (priceCallback) priceCallback(adInfo ? *adInfo : ads::AdInfo{});
    };
    return listener;
}

}  // namespace

bool LocalAdManager::ShowRewardVideo(const std::string& position, Action callback, bool needTips) {
    return ShowRewardVideoBase(position, std::move(callback), {}, needTips);
}

bool LocalAdManager::ShowRewardVideo(const std::string& position, PriceCallback priceCallback,
                                     bool needTips) {
    return ShowRewardVideoBase(position, {}, std::move(priceCallback), needTips);
}

bool LocalAdManager::ShowRewardVideoBase(const std::string& position, Action callback,
                                         PriceCallback priceCallback, bool needTips) {
    if (!AdManager::Instance().canShowRewardAd(true)) {
        // This is the one kind of request that can tell the player about a refusal; the
        // interstitials just return false.
        if (needTips) HintViewManager::Instance()->Show("视频还没准备好");
        return false;
    }
    AdManager::Instance().ShowRewardBasedVideoWithKey(OnClose(std::move(callback), std::move(priceCallback)),
                                                      position);
    return true;
}

bool LocalAdManager::ShowInterstitialVideo(const std::string& position, Action callback) {
    if (!AdManager::Instance().canShowInterstitialAd()) return false;
    AdManager::Instance().ShowInterstitialWithKey(OnClose(std::move(callback)), position);
    return true;
}

bool LocalAdManager::ShowImageInterstitialVideo(const std::string& position, Action callback) {
    if (!AdManager::Instance().canShowImageInterstitialAd()) return false;
    AdManager::Instance().ShowImageInterstitialWithKey(OnClose(std::move(callback)), position);
    return true;
}

}  // namespace game
