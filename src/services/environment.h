#pragma once

// The configuration as the services read it.

#include <memory>
#include <string>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"

namespace services {

// With no app configuration every setting has its default.
const framework::AppConfig& App();
// Null until the remote configuration has arrived.
std::shared_ptr<const framework::IGameConfig> RemoteConfig();
// False until the remote configuration has arrived.
bool RemoteSwitch(bool (framework::IGameConfig::*getter)() const);

// The local time, as "2023-11-14 22:13:20".
std::string LocalTimeText(int64_t millis, char dateSeparator = '-');

}  // namespace services
