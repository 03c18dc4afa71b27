#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

// Frame time and calendar time. A manual clock's calendar moves only with the frames, or when it is set.
class Clock {
public:
    explicit Clock(std::optional<int64_t> manualStartMillis);

    // Milliseconds since 1970-01-01 UTC. Safe on any thread.
    int64_t NowMillis() const;
    // Moves a manual clock's calendar; frame time is not affected.
    void SetNowMillis(int64_t millis);

    float delta() const { return delta_; }  // of this frame, in seconds, times the time scale
    float unscaledDelta() const { return unscaledDelta_; }
    double time() const { return time_; }  // seconds since the start, times the time scale
    double unscaledTime() const { return unscaledTime_; }
    int64_t frame() const { return frame_; }

    void BeginFrame(double seconds);

    float timeScale = 1;

private:
    const bool manual_;
    std::atomic<int64_t> manualNanos_;
    float delta_ = 0, unscaledDelta_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    int64_t frame_ = 0;
};

}  // namespace engine
