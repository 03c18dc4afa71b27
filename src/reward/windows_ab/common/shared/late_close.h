#pragma once

#include "reward/core/prelude.h"

namespace reward {

// Keeps a window's way out hidden for a moment, so that its offer is seen first.
inline void ShowCloseLate(const WindowBase& window, Button& close) {
    constexpr float kDelaySeconds = 2;
    close.node().SetActive(false);
    tween::Delay(window, kDelaySeconds, [&close] { close.node().SetActive(true); }).IgnoreTimeScale();
}

}  // namespace reward
