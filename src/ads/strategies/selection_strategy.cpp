/*
 * Holds what the strategies share: it picks the strategy for a load type, owns the network
 * adapters and lists those whose switch is on. The factory returned is itself the adapter that
 * GetAdapter hands out, so it has to be kept alive for as long as that adapter is used.
 */
#include "ads/strategies/selection_strategy.h"

#include "ads/strategies/percent_ad_adapter.h"
#include "ads/strategies/percent_each_ad_adapter.h"

namespace ads {

std::unique_ptr<IAdapterFactory> AdConstant::GetAdapterFactory(framework::AdLoadType loadType) {
    if (loadType == framework::AdLoadType::Percent) return std::make_unique<PercentAdAdapter>();
    if (loadType == framework::AdLoadType::PercentEach) return std::make_unique<PercentEachAdAdapter>();
    return std::make_unique<CompositeAdAdapter>();
}

void SelectionStrategy::hideBanner() {
    // Which network showed the banner is not recorded, so each enabled one is told.
    for (IAdAdapter* network : With(Banner)) network->hideBanner();
}

void SelectionStrategy::AddNetwork(const AdConfig& config) {
    if (auto adapter = CreateAdapter(config)) _adAdapters.push_back(std::move(adapter));
}

SelectionStrategy::Networks SelectionStrategy::With(Switch isOn) const {
    Networks networks;
    for (const auto& adapter : _adAdapters) {
        // The null test comes first because a switch takes the configuration by reference.
        if (const AdConfig* config = adapter->getConfig(); config && isOn(*config))
            networks.push_back(adapter.get());
    }
    return networks;
}

}  // namespace ads
