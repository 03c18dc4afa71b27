/*
 * Declares the placement records, the interface for networks addressed by placement, and the
 * strategy that joins them. An adapter is held as IAdAdapter and cast to IQueueAdAdapter, so it
 * has to implement both to be preloaded; one that does not is passed over.
 */
#pragma once

// A strategy over lists of placements. It preloads them in turn and shows nothing; no load type selects it.

#include <map>
#include <vector>

#include "ads/ad_adapter.h"

namespace ads {

enum class AdType { INTERSTITIAL = 0, REWARD_AD = 1 };

struct AdPlacementConfig {
    // Placements with the same adID share one adapter.
    std::string adID;
    std::string placementID;
    AdType type = AdType::INTERSTITIAL;
};

// What a network's adapter adds to be served placement by placement.
class IQueueAdAdapter {
public:
    virtual ~IQueueAdAdapter() = default;

    virtual bool canShowReward(const std::string& placementID) = 0;
    virtual bool canShowInterstitial(const std::string& placementID) = 0;
    virtual void preloadRewardVideoAd(const std::string& placementID, const AdLoadListener& listener) = 0;
    virtual void preloadInterstitialAd(const std::string& placementID, const AdLoadListener& listener) = 0;
    virtual void showInterstitialAd(const std::string& placementID, const AdShowListener& listener,
                                    const std::string& position) = 0;
    virtual void showRewardVideo(const std::string& placementID, const AdShowListener& listener,
                                 const std::string& position) = 0;
};

// The using declaration keeps the inherited init visible, which the overload below would otherwise
// hide.
class QueueAdAdapter : public IAdAdapter {
public:
    using IAdAdapter::init;
    // The cache sizes have no effect.
    void init(int interstitialCacheSize, int rewardCacheSize,
              const std::vector<AdPlacementConfig>& placementConfigs);

    void preloadRewardVideoAd(bool vertical, const AdLoadListener& listener, bool isIgnoreReady) override;
    void preloadInterstitialAd(int width, int height, bool vertical, const AdLoadListener& listener,
                               bool isIgnoreReady) override;

    // Answers true whatever has been preloaded, even with no placements.
    bool canShowRewardAd() override { return true; }
    bool canShowInterstitialAd() override { return true; }
    // The price is ignored and the answer is true.
    bool canShowHighRewardAdPrice(float price) override;
    bool canShowHighInterstitialAdPrice(float price) override { return canShowHighRewardAdPrice(price); }
    void showHighPrice(const AdShowListener& listener, const std::string& position);

private:
    struct Rota {
        std::vector<AdPlacementConfig> placements;
        // Index of the placement to preload next. It stays below placements.size(), or at 0 while
        // the list is empty.
        size_t next = 0;
    };
    using PlacementPreload = void (IQueueAdAdapter::*)(const std::string&, const AdLoadListener&);

    // Handles at most one placement per call. The method pointer lets the same code serve both
    // rotas.
    void PreloadNext(Rota& rota, PlacementPreload preload, const AdLoadListener& listener);

    std::map<std::string, std::unique_ptr<IAdAdapter>> _adAdapters;  // null for an unknown network
    Rota rewards_, interstitials_;
};

}  // namespace ads
