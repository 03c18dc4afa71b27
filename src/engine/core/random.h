#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace engine {

// The same seed gives the same numbers with every compiler.
class Random {
public:
    explicit Random(uint64_t seed) : generator_(seed) {}

    // A whole number with low <= n < high; low when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    // 0 <= x < 1.
    double Value();

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
