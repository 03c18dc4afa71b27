#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/per_run.h"

namespace services {

// What the trackers ask of the advert manager, which lies above them and fills these in.
struct AdvertHooks {
    // Whether a rewarded video or an interstitial is on screen.
    std::function<bool()> isShowingFullScreenAd = [] { return false; };
    // The appID of the advert configuration kept in the preferences; none when there is no such
    // configuration.
    std::function<std::optional<std::string>()> storedAppId = [] { return std::nullopt; };
};

inline constinit engine::PerRun<AdvertHooks> advertHooks;

}  // namespace services
