#pragma once

// The contract shared by the adapter of one advert network and by the strategies that choose among several.
// Everything happens on the main thread, the listeners' callbacks included.

#include <memory>
#include <string>

#include "ads/ad_show_listener.h"
#include "engine/core/object.h"
#include "framework/config/ad_config.h"

namespace ads {

using framework::AdConfig;

// An operation that an adapter leaves out does nothing, or answers false.
class IAdAdapter {
public:
    virtual ~IAdAdapter() = default;

    // Called once, right after creation.
    virtual void init(const std::string& /*appID*/, const std::string& /*appKey*/,
                      const AdConfig& /*config*/) {}
    // Never null for a network's adapter.
    virtual const AdConfig* getConfig() const { return nullptr; }

    // `isIgnoreReady` asks for a load even when an advert is ready.
    virtual void preloadRewardVideoAd(bool /*vertical*/, const AdLoadListener&, bool /*isIgnoreReady*/) {}
    virtual void preloadInterstitialAd(int /*width*/, int /*height*/, bool /*vertical*/,
                                       const AdLoadListener&, bool /*isIgnoreReady*/) {}
    virtual void preloadImageInterstitialAd(bool /*isIgnoreReady*/) {}

    virtual bool canShowRewardAd() { return false; }
    virtual bool canShowInterstitialAd() { return false; }
    virtual bool canShowImageInterstitialAd() { return false; }
    // Whether an advert worth at least `price` is ready.
    virtual bool canShowHighRewardAdPrice(float /*price*/) { return false; }
    virtual bool canShowHighInterstitialAdPrice(float /*price*/) { return false; }

    // True when an advert was shown. It then ends in exactly one onClose, possibly before the call returns.
    virtual bool showRewardVideo(const AdShowListener&, const std::string& /*position*/) { return false; }
    virtual bool showInterstitialAd(const AdShowListener&, const std::string& /*position*/) { return false; }
    virtual bool showImageInterstitialAd(const AdShowListener&, const std::string& /*position*/) {
        return false;
    }

    // A size of 0 leaves the size to the network.
    virtual void showBannerAd(int /*width*/, int /*height*/, bool /*showAtTop*/, const AdShowListener&) {}
    virtual void hideBanner() {}
    // In screen pixels, from the top left corner.
    virtual void showNative(float /*x*/, float /*y*/, float /*width*/, float /*height*/,
                            const std::string& /*position*/) {}
    virtual void hideNative() {}
    virtual void showSplash() {}
};

using AdapterMaker = std::function<std::unique_ptr<IAdAdapter>()>;

// Lets configurations use a network: the network id "debug" finds the class name "DebugAdAdapter".
void RegisterAdapter(const std::string& className, AdapterMaker make);

template <class T>
void RegisterAdapter() {
    RegisterAdapter(engine::ClassName<T>(), [] { return std::make_unique<T>(); });
}

// The initialised adapter of the configuration's network. An unknown network is logged and gives null.
std::unique_ptr<IAdAdapter> CreateAdapter(const AdConfig& config);

}  // namespace ads
