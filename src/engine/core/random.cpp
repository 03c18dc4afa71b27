/*
 * Maps raw 64-bit generator output to ranges by plain arithmetic, as the standard distributions
 * differ between libraries.
 */
#include "engine/core/random.h"

namespace engine {

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(generator_() % span));
}

float Random::Range(float low, float high) {
    return static_cast<float>(low + (double{high} - low) * Value());
}

double Random::Value() {
    // Keeps the top 53 bits, a double's precision, so the largest result is 1 - 2^-53.
    return static_cast<double>(generator_() >> 11) * 0x1p-53;
}

}  // namespace engine
