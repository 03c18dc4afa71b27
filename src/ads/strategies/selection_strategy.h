#pragma once

// A strategy is an adapter that passes each operation on to some of the configured networks.

#include <optional>
#include <vector>

#include "ads/ad_adapter.h"
#include "framework/config/app_config.h"

namespace ads {

class IAdapterFactory {
public:
    virtual ~IAdapterFactory() = default;

    // The configurations in use; none on failure.
    virtual std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) = 0;
    virtual IAdAdapter& GetAdapter() = 0;
};

struct AdConstant {
    // Whatever names no other strategy gives the composite one.
    static std::unique_ptr<IAdapterFactory> GetAdapterFactory(framework::AdLoadType loadType);
};

class SelectionStrategy : public IAdAdapter, public IAdapterFactory {
public:
    IAdAdapter& GetAdapter() override { return *this; }
    void hideBanner() override;

protected:
    using Networks = std::vector<IAdAdapter*>;
    using Switch = bool (*)(const AdConfig&);

    static bool Any(const AdConfig&) { return true; }
    static bool Rewarded(const AdConfig& config) { return config.enableReward; }
    static bool Interstitial(const AdConfig& config) { return config.enableInterstitial; }
    static bool Image(const AdConfig& config) { return !config.imageInterstitialID.empty(); }
    static bool ImagePreload(const AdConfig& config) { return Interstitial(config) && Image(config); }
    static bool Banner(const AdConfig& config) { return config.enableBanner; }
    static bool Native(const AdConfig& config) { return config.enableNative; }
    static bool Splash(const AdConfig& config) { return config.enableSplash; }

    // A network without an adapter is left out.
    void AddNetwork(const AdConfig& config);
    // In configuration order.
    Networks With(Switch isOn) const;

private:
    std::vector<std::unique_ptr<IAdAdapter>> _adAdapters;
};

}  // namespace ads
