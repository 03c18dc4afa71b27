/*
 * Draws one configuration by weight, stores it and asks for an adapter for it alone, so the
 * operations inherited from CompositeAdAdapter have no other network to choose. A failed draw adds
 * no network and leaves getConfig null.
 */
#include "ads/strategies/percent_ad_adapter.h"

#include "framework/util/game_utils.h"
#include "services/analytics/data_tracking_manager.h"

namespace ads {

std::optional<std::vector<AdConfig>> PercentAdAdapter::Init(const std::vector<AdConfig>& adConfigs) {
    std::vector<int> weights;
    // One weight per configuration in the same order, so the drawn number is also an index into
    // adConfigs: 1 means the second one.
    for (const AdConfig& config : adConfigs) weights.push_back(config.percentWeight);
    const int drawn = framework::GameUtils::WeightRandom(weights);

    auto& hub = services::DataTrackingManager::Instance();
    if (drawn < 0) {
        engine::LogInfo("Initialize PercentAd failed");
        hub.trackEvent("InitializePercentAdError");
        return std::nullopt;
    }
    // A copy is stored, so getConfig stays valid after the caller's list is gone.
    const AdConfig& config = currAdConfig.emplace(adConfigs.at(drawn));
    engine::LogInfo("Initialize PercentAd success :" + config.adID);
    hub.trackEvent("InitializePercentAd", {{"ChoseAd", config.adID}});
    AddNetwork(config);
    return std::vector{config};
}

}  // namespace ads
