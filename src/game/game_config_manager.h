#pragma once

#include "framework/config/config_manager.h"

namespace game {

// Starts the configuration loader, and with the first configuration the rest of the game.
class GameConfigManager : public framework::SingletonComponent<GameConfigManager> {
public:
    void Init();
    void InitRedEnvelope() const;

    bool gameConfigManagerLoadDone = false;  // an attempt has ended, well or not
    bool successLoadRemoteConfig = false;

private:
    void OnConfigLoaded(const framework::GameConfigRow& config);
    void OnRemoteConfigLoad(const framework::GameConfigRow& config);
    void OnConfigLoadedFaild() { gameConfigManagerLoadDone = true; }
    void InitRedPacket(const framework::GameConfigRow& config);
    void LoadHandler(const framework::GameConfigRow& config);
};

}  // namespace game
