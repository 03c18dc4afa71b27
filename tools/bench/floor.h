#pragma once

#include <benchmark/benchmark.h>

namespace bench {

// The yardstick: what a frame of this kind costs in SDL's software renderer with no engine at all, on a
// screen of that size.
void DrawFloor(benchmark::State& state, int width, int height);

}  // namespace bench
