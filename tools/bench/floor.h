#pragma once

#include <benchmark/benchmark.h>

namespace bench {

inline constexpr int kWidth = 540, kHeight = 960;

// The yardstick: what a frame of this kind costs in SDL's software renderer with no engine at all.
void DrawFloor(benchmark::State& state);

}  // namespace bench
