/*
 * Ties the advert classes to the rest of the program. The debug adapter and the size component are
 * registered at once, the hooks look up their answers when asked, and the two singletons come up
 * after the scene has loaded.
 */
#include "ads/install.h"

#include "ads/ad_manager.h"
#include "ads/native_ad_size_calc.h"
#include "ads/reward_ad_close_handler.h"
#include "ads/strategies/debug_ad_adapter.h"
#include "services/analytics/advert_hooks.h"

namespace ads {

void Install() {
    RegisterAdapter<DebugAdAdapter>();
    engine::RegisterComponents<NativeADSizeCalc>();

    services::advertHooks->isShowingFullScreenAd = [] {
        // Tested first, so that asking does not create the manager.
        return AdManager::IsInstantiated() &&
               (AdManager::Instance().isShowReward || AdManager::Instance().isShowInterstitial);
    };
    services::advertHooks->storedAppId = [] {
        const auto config = AdManager::LoadPrefsConfig();
        return config ? std::optional(config->appID) : std::nullopt;
    };

    engine::Rt().AfterSceneLoad([] {
        RewardAdCloseHandler::Instance().DoSomething();
        NativeADSizeCalc::Instance();
    });
}

}  // namespace ads
