#pragma once

#include "ads/strategies/composite_ad_adapter.h"

namespace ads {

// Draws one network by weight for the whole run, and is from then on a composite of that one.
class PercentAdAdapter : public CompositeAdAdapter {
public:
    std::optional<std::vector<AdConfig>> Init(const std::vector<AdConfig>& adConfigs) override;
    const AdConfig* getConfig() const override { return currAdConfig ? &*currAdConfig : nullptr; }

private:
    std::optional<AdConfig> currAdConfig;
};

}  // namespace ads
