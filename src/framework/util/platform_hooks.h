#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"

namespace framework {

// What the framework needs of the services above it, which fill these in.
struct PlatformHooks {
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    std::function<std::string(const std::string& key)> metaData = [](const std::string&) { return ""; };
    std::function<std::string()> deviceIdfa = [] { return ""; };
    std::function<void(const std::string& text)> showDebugTips = [](const std::string&) {};
    std::function<void(const std::string& name, const Parameters&)> trackEvent = [](const auto&,
                                                                                    const auto&) {};
};

inline engine::PerRun<PlatformHooks> platformHooks;

}  // namespace framework
