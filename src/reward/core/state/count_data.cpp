/*
 * Turns an end time into a ticking countdown and formats the time left. Init stores the end and
 * starts a routine that calls Step once a second; Step updates the text and the seconds and
 * broadcasts the object, or hands over to OverTime when the end has passed. The free functions
 * give the same formats for a single moment, without a countdown.
 */
#include "reward/core/state/count_data.h"

#include "reward/core/controller/global_red_packet_manager.h"

namespace reward {
namespace {

constexpr int64_t kMinuteSeconds = 60, kHourSeconds = 3600, kDaySeconds = 86400;

int64_t MillisUntil(int64_t millis) {
    const int64_t now = Rt().clock().NowMillis();
    return millis > now ? millis - now : 0;
}

// Whole hours are dropped: 3700 seconds give "01:40".
std::string MinuteText(int64_t seconds) {
    return fmt::format("{:02}:{:02}", seconds % kHourSeconds / kMinuteSeconds, seconds % kMinuteSeconds);
}

// Whole days are dropped here; DayText puts them in front.
std::string HourText(int64_t seconds) {
    return fmt::format("{:02}:{}", seconds % kDaySeconds / kHourSeconds, MinuteText(seconds));
}

std::string DayText(int64_t seconds) {
    return fmt::format("{}天 {}", seconds / kDaySeconds, HourText(seconds));
}

bool ShowsDays(CountType type) {
    return type == CountType::Get88Plane || type == CountType::Get100Plane;
}

std::string TextOf(CountType type, int64_t seconds) {
    if (ShowsDays(type)) return DayText(seconds);
    return type == CountType::OpenPackets ? HourText(seconds) : MinuteText(seconds);
}

}  // namespace

void CountData::Init(int64_t endMillis, CountType type, int extra) {
    countType = type;
    extraParams = extra;
    overTime = endMillis;
    // An end that is already reached still broadcasts once, as a finished countdown.
    if (MillisUntil(endMillis) == 0) return OverTime();
    isCountOver = false;
    // The running routine reads overTime at its next step, so a new end needs no restart, and this
    // call does not broadcast.
    if (countRoutine.IsRunning()) return;
    // The routine is in place before the first broadcast, whose listeners may restart or end the countdown.
    countRoutine = engine::StartRoutine(*this, TimeCount());
    Step();
}

void CountData::OverTime() {
    isCountOver = true;
    // Stopping before the broadcast clears the handle, so a listener that calls Init again gets a
    // new routine.
    Stop();
    remainSeconds = 0;
    countStr = ShowsDays(countType) ? "00天00:00:00" : TextOf(countType, 0);
    GlobalRedPacketManager::countEvent->BroadCastEvent(*this);
}

Routine CountData::TimeCount() {
    for (;;) {
        co_await Seconds(1);
        // One listener's failure must not stop the clock for all.
        engine::RunGuarded([this] { Step(); });
    }
}

void CountData::Step() {
    if (DateTimeIsCountOver(overTime)) return OverTime();
    const int64_t left = MillisUntil(overTime);
    // The text drops the fraction and remainSeconds keeps it: 2500 ms give two seconds in the text
    // and 2.5 in the number.
    countStr = TextOf(countType, left / 1000);
    remainSeconds = static_cast<double>(left) / 1000;
    GlobalRedPacketManager::countEvent->BroadCastEvent(*this);
}

framework::DateTime ConvertTimeMillis(int64_t millis) {
    return framework::GameUtils::ConvertTimeMillis(millis) + std::chrono::hours(8);
}

int LocalHour() {
    const auto now = framework::GameUtils::ToLocalDateTime(Rt().clock().NowMillis() / 1000);
    // Subtracting midnight leaves the time of day, and the division drops the minutes: 15:40 gives
    // 15.
    return static_cast<int>((now - std::chrono::floor<std::chrono::days>(now)) / std::chrono::hours(1));
}

bool DateTimeIsCountOver(int64_t millis) {
    return millis < Rt().clock().NowMillis();
}

std::string GetDateTimeCountMinute(int64_t millis) {
    return MinuteText(MillisUntil(millis) / 1000);
}

std::string GetDateTimeCountHour(int64_t millis) {
    return HourText(MillisUntil(millis) / 1000);
}

std::string GetDateTimeCountDay(int64_t millis) {
    return DayText(MillisUntil(millis) / 1000);
}

}  // namespace reward
