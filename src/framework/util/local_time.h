#pragma once

// The wall clock of the player's time zone.

#include <chrono>
#include <optional>
#include <string>

namespace framework {

using LocalTime = std::chrono::local_seconds;

LocalTime LocalNow();
std::chrono::year_month_day DateOf(LocalTime time);
std::chrono::seconds TimeOfDay(LocalTime time);

// "yyyy-MM-dd HH:mm:ss"
std::string FormatTime(LocalTime time);
std::optional<LocalTime> ParseTime(const std::string& text);

}  // namespace framework
