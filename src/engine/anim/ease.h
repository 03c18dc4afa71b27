#pragma once

#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

float Eased(Ease ease, float t);

// A curve through keyframes, joined by cubic pieces with the keys' slopes. Flat beyond its ends.
struct Curve {
    struct Key {
        float time = 0, value = 0, slope = 0;
    };
    std::vector<Key> keys;  // in order of time

    float operator()(float time) const;
};

}  // namespace engine
