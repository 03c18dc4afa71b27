/*
 * Guards the calls for banner and native adverts, so that a window can make them without checking
 * the state itself.
 */
#include "reward/windows_ab/common/shared/window_adverts.h"

#include "ads/ad_manager.h"
#include "reward/core/core.h"

namespace reward {

using ads::AdManager;

void BannerPause::Begin() {
    // Returns without touching the flag, so a banner that was already away is not claimed as
    // hidden by this window.
    if (!AdManager::Instance().isShowBanner) return;
    isHideBanner = true;
    AdManager::Instance().hideBanner();
}

void BannerPause::End() {
    // The flag is cleared as it is read, so a second End does nothing.
    if (std::exchange(isHideBanner, false)) AdManager::Instance().showBannerAd();
}

void ShowNativeAdvert(Node& adRect, const std::string& position, const UICtrlBase& window) {
    if (!RedPacketGlobalConfig::isOpenNativeAD()) return;
    AdManager::Instance().showNative(adRect, 0, 0, position, window.ctrlCanvas);
}

void HideNativeAdvert() {
    if (AdManager::Instance().isShowingNative) AdManager::Instance().hideNative();
}

}  // namespace reward
