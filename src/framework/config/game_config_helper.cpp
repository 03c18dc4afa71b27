/*
 * Gives access to the packaged configuration text and collects the listeners that ConfigManager,
 * as a friend, can reach.
 */
#include "framework/config/game_config_helper.h"

#include "engine/io/files.h"

namespace framework {

namespace {
// A missing asset becomes an empty text instead of an error.
engine::PerRun<std::string> configText{
    [] { return engine::ReadAssetText("Configs/GameConfig/GameConfig").value_or(""); }};
}

void GameConfigHelper::SetonConfigLoadedEvent(ConfigListener listener) {
    // Adds to the list, replacing nothing; an empty std::function is dropped because calling it
    // would throw.
    if (listener) onConfigLoadedEvent->push_back(std::move(listener));
}

void GameConfigHelper::SetonRemoteConfigLoadedEvent(ConfigListener listener) {
    if (listener) onRemoteConfigLoadedEvent->push_back(std::move(listener));
}

const std::string& GameConfigHelper::GetLocalAdConfigJson() {
    return *configText;
}

std::string GameConfigHelper::GetLocalConfig() try {
    return engine::Json::Parse(*configText)["configs"].items().at(0).Dump();
} catch (const std::exception&) {
    return "";
}

std::optional<AdConfig> GameConfigHelper::GetLocalAdConfig() try {
    // With no adverts in the row, at() throws and the handler turns that into nullopt.
    return engine::FromJson<GameConfig>(GetLocalConfig()).adConfigs.at(0);
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace framework
