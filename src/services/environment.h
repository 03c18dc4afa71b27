#pragma once

// Short forms of what every service asks of the framework.

#include "framework/config/app_config.h"
#include "framework/config/game_config_helper.h"
#include "framework/util/game_utils.h"

namespace services {

inline framework::AppConfig& App() {
    return framework::AppConfig::Instance();
}

// Null until the remote configuration has arrived.
inline framework::GameConfigRow RemoteConfig() {
    return framework::GameConfigHelper::GetRemoteConfig();
}

// False until the remote configuration has arrived.
inline bool RemoteSwitch(bool (framework::IGameConfig::*getter)() const) {
    const auto config = RemoteConfig();
    return config && std::invoke(getter, *config);
}

inline std::string LocalTimeText(int64_t millis) {
    return framework::GameUtils::TimeFormat(framework::GameUtils::ToLocalDateTime(millis / 1000));
}

}  // namespace services
