#pragma once

#include <optional>
#include <string>

#include "engine/io/json.h"

namespace framework {

// Paths for the packaging tools, kept in a file beside the data folder. The game itself never reads them.
struct BuildConfig {
    std::optional<std::string> adSubModulePath, gradlePath;
    JSON_FIELDS(adSubModulePath, gradlePath)

    static std::optional<BuildConfig> GetSaveBuildConfig();
    static std::optional<std::string> GetAdSubmodulePath();
    static std::optional<std::string> GetGradlePath();
    static void SaveAdSubmodulePath(const std::string& path);
    static void SaveGradlePath(const std::string& path);
};

}  // namespace framework
