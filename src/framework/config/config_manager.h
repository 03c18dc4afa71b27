#pragma once

// Loads the game configuration: the remote document, with the packaged one standing in until that arrives.
// Its listeners hear of it twice: when any configuration is usable, and when the remote one is.

#include <memory>

#include "framework/config/game_config.h"
#include "framework/singletons/singletons.h"

namespace framework {

using GameConfigRow = std::shared_ptr<const GameConfig>;
using ConfigListener = std::function<void(const GameConfigRow&)>;

// The document: candidate rows, of which each player gets one.
struct GameConfigGroup {
    std::vector<GameConfig> configs;
    bool enableConfigLoader = false;
    float configLoaderTimeout = 3;
    JSON_FIELDS(configs, enableConfigLoader, configLoaderTimeout)

    // The row with that label, else one drawn by the rows' ratios. There must be at least one row.
    const GameConfig& GetConfigByLabel(const std::string& label) const;
};

// An outside source that may replace the document. This game installs none.
class ThirdPartyConfigLoader {
public:
    virtual ~ThirdPartyConfigLoader() = default;
    virtual std::string getConfig() = 0;
    virtual engine::Routine loadConfig(std::string defaultText, float timeoutSeconds) = 0;
};

class ConfigManager : public SimplenessSingle<ConfigManager> {
public:
    // The loading runs as a routine of `runner`.
    void Init(engine::Component& runner, std::string urlTemplate, ConfigListener onConfigLoaded,
              engine::Action onConfigFailed, std::shared_ptr<ThirdPartyConfigLoader> loader = nullptr,
              ConfigListener onRemoteConfigLoaded = {});

    // The current row; one of defaults until a configuration has loaded.
    const GameConfigRow& GetConfig() const { return config; }

    std::vector<ConfigListener> OnConfigLoadedEvent, onRemoteConfigLoadedEvent;
    std::vector<engine::Action> onConfigFailedEvent;

private:
    engine::Routine StartLoad();
    engine::Routine loadConfig(bool readLocal);
    engine::Routine ParseConfig(std::string text, GameConfigGroup group);
    void Announce(std::vector<ConfigListener> own, const std::vector<ConfigListener>& shared) const;

    GameConfigRow config = std::make_shared<GameConfig>();
    std::string remoteURL;
    bool configLoaded = false, remoteLoaded = false;
    std::shared_ptr<ThirdPartyConfigLoader> _configLoader;
};

}  // namespace framework
