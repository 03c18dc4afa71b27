#include "game/game_config_manager.h"

#include "ads/ad_manager.h"
#include "framework/config/app_config.h"
#include "game/game_manager.h"

namespace game {

void GameConfigManager::Init() {
    framework::ConfigManager::Instance().Init(
        *this, framework::AppConfig::Instance().GetLocalizedConfig().configURL,
        WhileAlive(*this, &GameConfigManager::OnConfigLoaded),
        WhileAlive(*this, &GameConfigManager::OnConfigLoadedFaild), nullptr,
        WhileAlive(*this, &GameConfigManager::OnRemoteConfigLoad));
}

void GameConfigManager::OnConfigLoaded(const framework::GameConfigRow& config) {
    GameManager::Instance()->Login(false);
    gameConfigManagerLoadDone = true;
    LoadHandler(config);
}

void GameConfigManager::OnRemoteConfigLoad(const framework::GameConfigRow&) {
    successLoadRemoteConfig = true;
}

void GameConfigManager::LoadHandler(const framework::GameConfigRow& config) {
    ads::AdManager::Instance().InitAd(config->adConfigs, config);
    ads::AdManager::Instance().showBannerAd();
}

}  // namespace game
