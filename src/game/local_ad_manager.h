#pragma once

// The one door to the advert manager, for the game and for the reward layer.
//
// Each request answers true when the advert is being shown; its callback then follows when it closes.

#include <string>

#include "framework/singletons/singletons.h"
#include "game/common.h"

namespace ads {
struct AdInfo;
}

namespace game {

class LocalAdManager : public framework::SimplenessMonoSingle<LocalAdManager> {
public:
    using PriceCallback = std::function<void(const ads::AdInfo&)>;

    // With `needTips`, a toast tells the player when no advert is ready.
    bool ShowRewardVideo(const std::string& position, Action callback, bool needTips);
    bool ShowRewardVideo(const std::string& position, PriceCallback priceCallback, bool needTips);
    bool ShowInterstitialVideo(const std::string& position, Action callback);
    bool ShowImageInterstitialVideo(const std::string& position, Action callback);

private:
    bool ShowRewardVideoBase(const std::string& position, Action callback, PriceCallback priceCallback,
                             bool needTips);
};

}  // namespace game
