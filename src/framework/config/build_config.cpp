/*
 * Keeps the tool paths in a small JSON file. Nothing is cached: a getter reads the file each time,
 * and a saver reads it, changes one field and writes the whole record back.
 */
#include "framework/config/build_config.h"

#include "engine/io/files.h"
#include "engine/runtime.h"

namespace framework {

namespace {

std::filesystem::path buildFileName() {
    // Normalising only rewrites the path: a data folder /game/data gives
    // /game/KVTMBuildConfig.txt.
    return (engine::Rt().dataDir() / "../KVTMBuildConfig.txt").lexically_normal();
}

BuildConfig StoredOrNew() {
    return BuildConfig::GetSaveBuildConfig().value_or(BuildConfig());
}

void Save(std::optional<std::string> BuildConfig::*field, const std::string& path) {
    // Starts from the stored record, so that saving one path keeps the other.
    BuildConfig config = StoredOrNew();
    config.*field = path;
    engine::ReplaceFile(buildFileName(), engine::ToJson(config));
}

}  // namespace

std::optional<BuildConfig> BuildConfig::GetSaveBuildConfig() {
    engine::AppendToFile(buildFileName(), "");
    const std::string text = engine::ReadFile(buildFileName()).value_or("");
    std::optional<BuildConfig> config;
    // Text that is empty or doesn't parse gives none, and the next save then starts from a blank
    // record.
    if (!text.empty()) engine::RunGuarded([&] { config = engine::FromJson<BuildConfig>(text); });
    return config;
}

std::optional<std::string> BuildConfig::GetAdSubmodulePath() {
    return StoredOrNew().adSubModulePath;
}

std::optional<std::string> BuildConfig::GetGradlePath() {
    return StoredOrNew().gradlePath;
}

void BuildConfig::SaveAdSubmodulePath(const std::string& path) {
    Save(&BuildConfig::adSubModulePath, path);
}

void BuildConfig::SaveGradlePath(const std::string& path) {
    Save(&BuildConfig::gradlePath, path);
}

}  // namespace framework
