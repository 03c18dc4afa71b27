/*
 * Turns a flat list of placements into at most one adapter per network and two rotas, one for
 * rewarded and one for interstitial placements. init has to come first; afterwards each preload
 * call takes one placement of the matching rota and moves on to the next.
 */
#include "ads/strategies/queue_ad_adapter.h"

#include <algorithm>

namespace ads {

void QueueAdAdapter::init(int, int, const std::vector<AdPlacementConfig>& placementConfigs) {
    std::vector<AdConfig> networks;
    for (const AdPlacementConfig& placement : placementConfigs) {
        auto network = std::ranges::find(networks, placement.adID, &AdConfig::adID);
        if (network == networks.end()) network = networks.emplace(network);
        network->adID = placement.adID;

        const bool rewarded = placement.type == AdType::REWARD_AD;
        (rewarded ? rewards_ : interstitials_).placements.push_back(placement);
        (rewarded ? network->enableReward : network->enableInterstitial) = true;
        std::string& unitIds = rewarded ? network->rewardID : network->interstitialID;
        // Unit IDs of one network are joined by commas: reward placements r1 and r2 give the
        // rewardID r1,r2. Adapters are created only after this loop, when the lists are complete.
        unitIds += (unitIds.empty() ? "" : ",") + placement.placementID;
    }
    for (const AdConfig& network : networks) {
        engine::LogInfo("Initialize Ad:" + network.adID);
        _adAdapters[network.adID] = CreateAdapter(network);
    }
}

void QueueAdAdapter::preloadRewardVideoAd(bool, const AdLoadListener& listener, bool) {
    PreloadNext(rewards_, &IQueueAdAdapter::preloadRewardVideoAd, listener);
}

void QueueAdAdapter::preloadInterstitialAd(int, int, bool, const AdLoadListener& listener, bool) {
    PreloadNext(interstitials_, &IQueueAdAdapter::preloadInterstitialAd, listener);
}

bool QueueAdAdapter::canShowHighRewardAdPrice(float) {
    engine::LogInfo("can show high price");
    return true;
}

void QueueAdAdapter::showHighPrice(const AdShowListener&, const std::string&) {
    engine::LogInfo("show high price");
}

void QueueAdAdapter::PreloadNext(Rota& rota, PlacementPreload preload, const AdLoadListener& listener) {
    // Also guards the remainder below, which is undefined for a size of zero.
    if (rota.placements.empty()) return;
    const AdPlacementConfig& placement = rota.placements[rota.next];
    if (auto* network = dynamic_cast<IQueueAdAdapter*>(_adAdapters[placement.adID].get()))
        (network->*preload)(placement.placementID, listener);
    // The turn passes on even when the network cannot preload by placement, so such an entry does
    // not block the rest. With three placements next runs 0, 1, 2, 0.
    rota.next = (rota.next + 1) % rota.placements.size();
}

}  // namespace ads
