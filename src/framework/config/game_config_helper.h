#pragma once

#include "framework/config/config_manager.h"

namespace framework {

// Where everything reads the game configuration. Keep the pointer, not a reference into the row: it gets
// replaced.
class GameConfigHelper {
public:
    // The current row; never null.
    static GameConfigRow GetConfig() { return ConfigManager::Instance().GetConfig(); }
    // Null until the remote configuration has arrived.
    static GameConfigRow GetRemoteConfig() { return *Instance; }
    static bool IsRemoteConfigLoaded() { return *Instance != nullptr; }
    static void SetGameConfig(GameConfigRow row) { *Instance = std::move(row); }

    static void SetonConfigLoadedEvent(ConfigListener listener);
    static void SetonRemoteConfigLoadedEvent(ConfigListener listener);

    // The packaged document, its first row and that row's first advert network; empty on any error.
    static const std::string& GetLocalAdConfigJson();
    static std::string GetLocalConfig();
    static std::optional<AdConfig> GetLocalAdConfig();

private:
    friend class ConfigManager;
    static inline engine::PerRun<GameConfigRow> Instance;
    static inline engine::PerRun<std::vector<ConfigListener>> onConfigLoadedEvent, onRemoteConfigLoadedEvent;
};

}  // namespace framework
