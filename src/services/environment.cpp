#include "services/environment.h"

#include <fmt/chrono.h>

#include "engine/runtime.h"
#include "framework/config/game_config_helper.h"

namespace services {

const framework::AppConfig& App() {
    static constinit engine::PerRun<framework::AppConfig> defaults;
    const framework::AppConfig* config = framework::AppConfig::Instance();
    return config ? *config : *defaults;
}

std::shared_ptr<const framework::IGameConfig> RemoteConfig() {
    using framework::GameConfigHelper;
    return GameConfigHelper::IsRemoteConfigLoaded() ? GameConfigHelper::GetGameConfig() : nullptr;
}

bool RemoteSwitch(bool (framework::IGameConfig::*getter)() const) {
    const auto config = RemoteConfig();
    return config && std::invoke(getter, *config);
}

std::string LocalTimeText(int64_t millis, char dateSeparator) {
    return fmt::format("{0:%Y}{1}{0:%m}{1}{0:%d %T}", fmt::localtime(millis / 1000), dateSeparator);
}

}  // namespace services
