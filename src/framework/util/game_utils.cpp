/*
 * Collects static helpers for time, identity, random choice and text. They take the clock,
 * preferences, random source and screen from engine::Rt() and hold no state here. The calendar
 * helpers go through ConvertTimeMillis, whose clamp keeps dates in a range the calendar types can
 * express. Generated identifiers are made on first use and read back from the preferences
 * afterwards.
 */
#include "framework/util/game_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <numeric>
#include <sstream>

#include "engine/io/crypto.h"
#include "engine/io/prefs.h"
#include "engine/runtime.h"
#include "framework/config/app_config.h"
#include "framework/util/platform_hooks.h"

namespace framework {

using namespace std::chrono;
using engine::Rt;

namespace {

// An empty stored value counts as missing, so make runs only then.
std::string StoredOrMade(const char* key, const std::function<std::string()>& make) {
    if (Rt().prefs().GetString(key).empty()) Rt().prefs().SetString(key, make());
    return Rt().prefs().GetString(key);
}

int Digits(std::string_view text, size_t first, size_t count) {
    return std::stoi(std::string(text.substr(first, count)));
}

// Needs at least 17 digits, which IsIDCard checks beforehand. The remainder of the weighted sum
// picks the character: a sum of 167 leaves 2 and gives 'x'.
char CheckCharacter(std::string_view number) {
    constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (size_t i = 0; i < std::size(kWeights); ++i) sum += (number[i] - '0') * kWeights[i];
    return "10x98765432"[sum % 11];
}

}  // namespace

int64_t GameUtils::CurrentTimeMillis() {
    return Rt().clock().NowMillis();
}

DateTime GameUtils::ConvertTimeMillis(int64_t millis) {
    return std::clamp<DateTime>(DateTime(milliseconds(millis)), sys_days(1y / January / 1),
                                sys_days(9999y / December / 31));
}

bool GameUtils::isSameDay(int64_t millis) {
    // Zero is turned away first, because getTodayZeroTime reads it as the present and the answer
    // would be true.
    return millis != 0 && getTodayZeroTime(millis) == getTodayZeroTime();
}

int64_t GameUtils::getTodayZeroTime(int64_t millis) {
    // floor goes to the earlier midnight even before 1970, where a plain division would round
    // towards zero.
    const DateTime midnight = floor<days>(ConvertTimeMillis(millis == 0 ? CurrentTimeMillis() : millis));
    return midnight.time_since_epoch().count();
}

int GameUtils::GetTimeIntervalDays(DateTime old, DateTime now) {
    // Counts the midnights between the two, not spans of 24 hours: 23:59 to 00:01 is 1 day. It is
    // negative when now is on an earlier day.
    return static_cast<int>((floor<days>(now) - floor<days>(old)).count());
}

std::string GameUtils::TimeFormat(DateTime time) {
    const year_month_day date(floor<days>(time));
    return fmt::format("{:04}/{:02}/{:02} {}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       formatLeftTime((time - floor<days>(time)).count()));
}

std::string GameUtils::formatLeftTime(int64_t millis) {
    // A time that has run out shows as 00:00:00. Hours do not wrap at 24, so 90,000,000 ms gives
    // 25:00:00.
    millis = std::max<int64_t>(millis, 0);
    return fmt::format("{:02}:{:02}:{:02}", millis / HOUR_IN_MILLIS, millis / MINUTE_IN_MILLIS % 60,
                       millis / 1000 % 60);
}

int32_t GameUtils::ToUnixTimestamp(DateTime time) {
    return static_cast<int32_t>(duration_cast<seconds>(time.time_since_epoch()).count());
}

DateTime GameUtils::ToLocalDateTime(int64_t unixSeconds) {
    // 2^40 seconds is some 34,800 years, far past the range of ConvertTimeMillis, yet small enough
    // that the multiplication by 1000 below cannot overflow.
    constexpr int64_t kFarSeconds = int64_t{1} << 40;
    const std::time_t time = std::clamp(unixSeconds, -kFarSeconds, kFarSeconds);
    std::tm local{};
    localtime_r(&time, &local);
    // Adds the zone's offset, so the result reads as local wall time and is no longer a UTC
    // instant: in UTC+8, second 0 becomes 08:00.
    return ConvertTimeMillis((time + local.tm_gmtoff) * 1000);
}

void GameUtils::RecordTime(const engine::Action& action, const std::string& name) {
    const auto start = steady_clock::now();
    action();
    engine::LogInfo(fmt::format("Execute {}: {}ms", name,
                                duration_cast<milliseconds>(steady_clock::now() - start).count()));
}

std::string GameUtils::GetNetSign(int64_t userID, std::string_view content, int64_t currentTimeMillis) {
    // The parts are joined without separators and the key comes last; whoever checks the sign has
    // to build the same text.
    return MD5Encrypt(
        fmt::format("{}{}{}{}", userID, content, currentTimeMillis, AppConfig::Instance().kavoMd5Key));
}

std::string GameUtils::MD5Encrypt(std::string_view text, int length) {
    if (text.empty()) return "";
    return length == 16 ? engine::Md5Hex(text).substr(8, 16) : engine::Md5Hex(text);
}

std::string GameUtils::GetUDID() {
    return StoredOrMade(CommonUtils_UDID,
                        [] { return fmt::format("{}-{}", engine::NewGuid(), CurrentTimeMillis()); });
}

std::string GameUtils::GetAccount() {
    // The device id wins over the stored account and is not stored itself, so the answer can
    // change once the hook starts to give one.
    if (std::string deviceId = platformHooks->deviceIdfa(); !deviceId.empty()) return deviceId;
    return StoredOrMade("kavo_account", [] {
        std::string id = engine::NewGuid();
        std::erase(id, '-');
        return id;
    });
}

std::string GameUtils::GetUserLabel() {
    return Rt().prefs().GetString(kUserLabelKey);
}

bool GameUtils::IsIDCard(std::string_view text) {
    constexpr int kProvinces[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                                  44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
    const bool isLong = text.size() == 18;
    if (!isLong && text.size() != 15) return false;
    // Covers all of a short number but not the 18th character, which may be an x. It has to come
    // before Digits, since std::stoi throws on letters.
    if (text.substr(0, 17).find_first_not_of("0123456789") != text.npos) return false;
    if (!std::ranges::count(kProvinces, Digits(text, 0, 2))) return false;

    // A short number leaves the century out; every leap day of the 1900s is one in the 2000s too.
    const int birthYear = isLong ? Digits(text, 6, 4) : 2000 + Digits(text, 6, 2);
    const size_t monthAt = isLong ? 10 : 8;
    if (birthYear == 0 || !(year(birthYear) / Digits(text, monthAt, 2) / Digits(text, monthAt + 2, 2)).ok())
        return false;
    // Only the long form has a check character; a capital X is accepted as well.
    return !isLong || (text.back() == 'X' ? 'x' : text.back()) == CheckCharacter(text);
}

// Walks the running total until it passes the draw. Weights {1, 3} give a draw from 0 to 3: 0
// picks index 0, and 1 to 3 pick index 1. An entry of weight 0 adds nothing to the total and is
// not picked.
int GameUtils::WeightRandom(const std::vector<int>& weights) {
    const int64_t sum = std::accumulate(weights.begin(), weights.end(), int64_t{0});
    const int draw = Rt().random().Range(0, static_cast<int>(std::clamp<int64_t>(sum, 0, INT32_MAX)));
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total > draw) return static_cast<int>(i);
    }
    return -1;
}

// Compares part by part as numbers, so 1.10 is above 1.9. A version that has run out yields 0,
// which makes 1.2 equal to 1.2.0.
int GameUtils::compareVersion(const std::string& first, const std::string& second) {
    const auto nextPart = [](std::istream& version) {
        std::string part;
        return std::getline(version, part, '.') ? std::stoi(part) : 0;
    };
    for (std::istringstream left(first), right(second); left || right;) {
        const int a = nextPart(left), b = nextPart(right);
        if (a != b) return a > b ? 1 : -1;
    }
    return 0;
}

std::string GameUtils::DictionaryToJson(const TextPairs& entries) {
    std::vector<std::string> members;
    for (const auto& [key, value] : entries)
        members.push_back(engine::Json(key).Dump() + ": " + engine::Json(value).Dump());
    // The doubled braces print as literal ones, so no entries give {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

GameUtils::TextPairs GameUtils::JsonToDictionary(std::string_view json) {
    const engine::Json object = engine::Json::Parse(json);
    TextPairs entries;
    for (const auto& [key, value] : object.members()) entries.emplace_back(key, value.ToText());
    return entries;
}

std::string GameUtils::Capitialize(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

float GameUtils::screenBoundsWidth() {
    return Rt().screenSize().x;
}

float GameUtils::screenBoundsHeight() {
    return Rt().screenSize().y;
}

engine::ComponentFactory GameUtils::GetClassByName(std::string_view name) {
    // Without a separator find_last_of gives npos, and adding 1 wraps to 0, which keeps the whole
    // name; "a::B" becomes "B".
    return engine::FindComponentFactory(name.substr(name.find_last_of(".:") + 1));
}

void GameUtils::DebugLogState(bool isOn) {
    Rt().log().SetFilter(isOn ? engine::LogLevel::Info : engine::LogLevel::Error);
}

}  // namespace framework
