#pragma once

#include <algorithm>

namespace reward {

// The fill of a progress bar, from 0 to 1. A goal of nothing is already reached.
inline float Progress(double done, double goal) {
    return goal > 0 ? static_cast<float>(std::clamp(done / goal, 0.0, 1.0)) : 1.f;
}

}  // namespace reward
