/*
 * Converts between local wall-clock seconds, calendar parts and text. The zone's offset comes in
 * only through LocalNow; formatting and parsing use the UTC functions gmtime and timegm, so it is
 * not applied twice.
 */
#include "framework/util/local_time.h"

#include <fmt/chrono.h>

#include <ctime>

#include "framework/util/game_utils.h"

namespace framework {

using namespace std::chrono;

LocalTime LocalNow() {
    const DateTime now = GameUtils::ToLocalDateTime(GameUtils::CurrentTimeMillis() / 1000);
    return LocalTime(floor<seconds>(now.time_since_epoch()));
}

year_month_day DateOf(LocalTime time) {
    return year_month_day(floor<days>(time));
}

seconds TimeOfDay(LocalTime time) {
    // Rounding down keeps the result from 0 to 86,399 seconds, even before 1970.
    return time - floor<days>(time);
}

std::string FormatTime(LocalTime time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::time_t{time.time_since_epoch().count()}));
}

std::optional<LocalTime> ParseTime(const std::string& text) {
    std::tm fields{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields)) return std::nullopt;
    const LocalTime time{seconds(timegm(&fields))};
    // The round trip turns away 30 February and trailing text.
    if (FormatTime(time) != text) return std::nullopt;
    return time;
}

}  // namespace framework
