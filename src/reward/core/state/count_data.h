#pragma once

// One countdown. While it runs it broadcasts itself on the controller's countEvent once a second, and once
// more when it ends. Times are milliseconds since 1970 on the runtime's clock.

#include <cstdint>
#include <string>

#include "engine/anim/routine.h"
#include "framework/util/game_utils.h"

namespace reward {

enum class CountType {
    RedRain,
    CashLottery,
    CashChance,
    OpenPackets,
    Get88Plane,
    Get100Plane,
    Red3DownRed,
    Red4CanMultiWelfare,
    Red4NoMultiWelfare,
    Red6EveryWeekCash,
};

class CountData : public engine::Object {
public:
    // Starts it, or moves the end of a running one. The first broadcast comes from inside this call.
    void Init(int64_t endMillis, CountType type, int extra = 0);
    void OverTime();
    // Ends it without telling anyone.
    void Stop() { std::exchange(countRoutine, {}).Stop(); }
    bool isStarted() const { return !countStr.empty(); }

    int64_t overTime = 0;
    std::string countStr;
    bool isCountOver = false;
    CountType countType = CountType::RedRain;
    double remainSeconds = 0;
    int extraParams = 0;  // for OpenPackets, the packet's index

private:
    engine::Routine TimeCount();
    void Step();

    engine::RoutineHandle countRoutine;
};

// A server time as the wall clock of UTC+8 shows it.
framework::DateTime ConvertTimeMillis(int64_t millis);
// The hour of the day on the player's own clock.
int LocalHour();

bool DateTimeIsCountOver(int64_t millis);
// The time left until then; a time that is over gives zeros.
std::string GetDateTimeCountMinute(int64_t millis);  // "04:59"
std::string GetDateTimeCountHour(int64_t millis);    // "05:03:09"
std::string GetDateTimeCountDay(int64_t millis);     // "2天 05:03:09"

}  // namespace reward
