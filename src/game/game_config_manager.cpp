/*
 * Gives the configuration loader its callbacks and passes on what arrives. A loaded configuration
 * sets up Red6Manager, marks the attempt as ended and starts the ads; a remote one repeats only
 * the Red6Manager step.
 */
#include "game/game_config_manager.h"

#include "ads/ad_manager.h"
#include "framework/config/app_config.h"
#include "game/reward_host/red6_manager.h"
#include "game/screens/view_manager.h"

namespace game {

void GameConfigManager::Init() {
    framework::ConfigManager::Instance().Init(
        *this, framework::AppConfig::Instance().GetLocalizedConfig().configURL,
        WhileAlive(*this, &GameConfigManager::OnConfigLoaded),
        WhileAlive(*this, &GameConfigManager::OnConfigLoadedFaild), nullptr,
        WhileAlive(*this, &GameConfigManager::OnRemoteConfigLoad));
}

void GameConfigManager::OnConfigLoaded(const framework::GameConfigRow& config) {
    InitRedPacket(config);
    gameConfigManagerLoadDone = true;
    LoadHandler(config);
}

void GameConfigManager::OnRemoteConfigLoad(const framework::GameConfigRow& config) {
    successLoadRemoteConfig = true;
    InitRedPacket(config);
}

void GameConfigManager::InitRedEnvelope() const {
    // Does nothing until a load attempt has ended; a failed one counts as well.
    if (gameConfigManagerLoadDone) Red6Manager::Instance().Init();
}

// Runs for loaded and remote configurations alike, so Red6Manager::Init can be called more than
// once.
void GameConfigManager::InitRedPacket(const framework::GameConfigRow& config) {
    Red6Manager::Instance().Init();
    if (config->redPacketConfig.isOpenRedEnvelope) ViewManager::Instance()->RefreshOverlay();
}

void GameConfigManager::LoadHandler(const framework::GameConfigRow& config) {
    // The ad settings have to be in place before the banner is requested.
    ads::AdManager::Instance().InitAd(config->adConfigs, config);
    ads::AdManager::Instance().showBannerAd();
}

}  // namespace game
