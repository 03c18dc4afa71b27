#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/templates/templates.h"

namespace framework {

// A date and a time of day, with no zone attached.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Times are milliseconds since 1970 in UTC, so days roll over at 00:00 UTC.
class GameUtils {
public:
    using TextPairs = std::vector<std::pair<std::string, std::string>>;

    // Preference keys that several modules share.
    static constexpr const char* CommonUtils_UDID = "__CommonUtils_UDID___";
    static constexpr const char* CommonUtils_OpenRewardAdTimes = "OpenRewardAdTimes";
    static constexpr const char* CommonUtils_TRACKIO = "TrackIOInit";
    static constexpr const char* CommonUtils_TrackIOFirstTime = "TrackIOFirstTime";
    static constexpr const char* CommonUtils_APPACTIVE = "APP_Active";
    static constexpr const char* CommonUtils_PlayerID = "PlayerId";
    static constexpr const char* CommonUtils_PlayerToken = "PlayerToken";
    static constexpr const char* CommonUtils_UserType = "Red_User_Type";
    static constexpr const char* CommonUtils_SubUserType = "Red_Sub_User_Type";
    static constexpr const char* kUserLabelKey = "userLabel";

    static constexpr int64_t DAY_IN_MILLIS = 86'400'000, HOUR_IN_MILLIS = 3'600'000,
                             MINUTE_IN_MILLIS = 60'000;

    static int64_t CurrentTimeMillis();
    // A time outside the years 1 to 9999 becomes the nearest one inside.
    static DateTime ConvertTimeMillis(int64_t millis);
    static bool isSameDay(int64_t millis);
    static int64_t getTodayZeroTime(int64_t millis = 0);
    static int GetTimeIntervalDays(DateTime old, DateTime now);
    static std::string TimeFormat(DateTime time);  // yyyy/MM/dd HH:mm:ss
    static std::string formatLeftTime(int64_t millis);
    static int32_t ToUnixTimestamp(DateTime time);
    static DateTime ToLocalDateTime(int64_t seconds);
    static void RecordTime(const engine::Action& action, const std::string& name);

    static std::string GetNetSign(int64_t userID, std::string_view content, int64_t currentTimeMillis);
    // Empty for an empty text. A length of 16 gives the middle digits.
    static std::string MD5Encrypt(std::string_view text, int length = 32);

    static std::string GetUDID();
    static std::string GetAccount();
    static std::string GetUserLabel();
    // Whether it is a Chinese resident identity number (GB 11643).
    static bool IsIDCard(std::string_view text);

    // An index, in proportion to the weights; -1 when they add up to nothing.
    static int WeightRandom(const std::vector<int>& weights);
    // 1, 0 or -1. Throws when a part is not a number.
    static int compareVersion(const std::string& first, const std::string& second);
    static std::string DictionaryToJson(const TextPairs& entries);
    static TextPairs JsonToDictionary(std::string_view json);
    static std::string Capitialize(std::string text);
    static float screenBoundsWidth();
    static float screenBoundsHeight();
    // What makes a registered component, by its qualified or its plain name; null when there is none.
    static engine::ComponentFactory GetClassByName(std::string_view name);
    static void DebugLogState(bool isOn);
};

}  // namespace framework
