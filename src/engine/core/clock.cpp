/*
 * Advances frame time and, for a manual clock, the calendar, both from the length given to
 * BeginFrame.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>

namespace engine {

constexpr int64_t kNanosPerMilli = 1'000'000;

Clock::Clock(std::optional<int64_t> manualStartMillis)
    : manual_(manualStartMillis.has_value()), manualNanos_(manualStartMillis.value_or(0) * kNanosPerMilli) {}

int64_t Clock::NowMillis() const {
    using namespace std::chrono;
    if (manual_) return manualNanos_ / kNanosPerMilli;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetNowMillis(int64_t millis) {
    manualNanos_ = millis * kNanosPerMilli;
}

void Clock::BeginFrame(double seconds) {
    ++frame_;
    unscaledDelta_ = static_cast<float>(seconds);
    delta_ = unscaledDelta_ * timeScale;
    unscaledTime_ += seconds;
    time_ += seconds * timeScale;
    // Nanoseconds keep the fraction of a frame: 1/60 s adds 16,666,667, so sixty frames make 1000
    // ms, where whole milliseconds would drift. The time scale does not apply.
    manualNanos_ += std::llround(seconds * 1e9);
}

}  // namespace engine
