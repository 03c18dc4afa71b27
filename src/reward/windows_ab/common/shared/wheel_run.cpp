#include "reward/windows_ab/common/shared/wheel_run.h"

#include <algorithm>

namespace reward {

float WheelEase(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return std::min(1.f, t * t * t * (10 + t * (6 * t - 15)));
}

void WheelRun::Start(const engine::Object& owner, size_t cellCount, int target,
                     std::function<void(int cell)> onLit, Action onStop) {
    const int cells = std::max(1, static_cast<int>(cellCount));
    const int end = (target % cells + cells) % cells + kExtraTurns * cells;
    const auto light = [this, cells, onLit](float position) {
        // The nearest cell: the ease creeps at its end, and the light must not seem to rest one cell short.
        const int cell = static_cast<int>(std::lround(position)) % cells;
        if (std::exchange(lit_, cell) != cell) onLit(cell);
    };

    tween_.Kill();
    running_ = true;
    lit_ %= cells;
    onLit(lit_);
    tween_ = tween::Value(owner, lit_, end, kSeconds, light).SetEase(WheelEase);
    tween_.OnComplete([this, light, end, onStop = std::move(onStop)] {
        light(end);
        running_ = false;
        if (onStop) onStop();
    });
}

}  // namespace reward
