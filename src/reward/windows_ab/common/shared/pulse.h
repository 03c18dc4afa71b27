#pragma once

#include "reward/core/prelude.h"

namespace reward {

// Makes a badge swell and shrink for as long as it exists.
inline void StartPulse(Node& badge) {
    constexpr float kPulseScale = 1.2f, kPulseSeconds = 0.5f;
    tween::Scale(badge, kPulseScale, kPulseSeconds)
        .SetEase(Ease::OutBack)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace reward
