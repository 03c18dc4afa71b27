#pragma once

// Turns closed rewarded videos into attribution data. It keeps counters for the life of the installation, and
// over them evaluates the configuration's rules: one that starts the attribution service and, from then on,
// conversion rules that each fire an event once. Without an attribution key it does nothing.

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_show_listener.h"
#include "framework/config/game_config.h"
#include "framework/singletons/singletons.h"

namespace ads {

class RewardAdCloseHandler : public framework::SimplenessSingle<RewardAdCloseHandler> {
public:
    // The load-time hook.
    void DoSomething();
    void CloseHandler(const AdInfo* adInfo);

private:
    void Init(std::shared_ptr<const framework::IGameConfig> config);
    void Count(const AdInfo& adInfo) const;
    void ReportRegistration() const;
    bool StartRuleHolds(double ecpm) const;

    bool isInit = false;
    std::shared_ptr<const framework::IGameConfig> gameConfig;
};

}  // namespace ads
