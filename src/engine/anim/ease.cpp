/*
 * Turns a progress or a time into a value, either by a named easing or by interpolating between
 * keyframes.
 */
#include "engine/anim/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <algorithm>
#include <glm/gtx/easing.hpp>
#include <glm/gtx/spline.hpp>

namespace engine {

// Progress outside 0 to 1 is clamped, and the ends are exactly 0 and 1 for every easing. In
// between, the back and elastic ones leave that range.
float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // clang-format off
    switch (ease) {
        case Ease::Linear:     return t;
        case Ease::InSine:     return glm::sineEaseIn(t);
        case Ease::OutSine:    return glm::sineEaseOut(t);
        case Ease::InOutSine:  return glm::sineEaseInOut(t);
        case Ease::InQuad:     return glm::quadraticEaseIn(t);
        case Ease::OutQuad:    return glm::quadraticEaseOut(t);
        case Ease::InOutQuad:  return glm::quadraticEaseInOut(t);
        case Ease::InCubic:    return glm::cubicEaseIn(t);
        case Ease::OutCubic:   return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart:    return glm::quarticEaseIn(t);
        case Ease::OutQuart:   return glm::quarticEaseOut(t);
        case Ease::InOutQuart: return glm::quarticEaseInOut(t);
        case Ease::InBack:     return glm::backEaseIn(t);
        case Ease::OutBack:    return glm::backEaseOut(t);
        case Ease::InOutBack:  return glm::backEaseInOut(t);
        case Ease::OutBounce:  return glm::bounceEaseOut(t);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
    }
    // clang-format on
    return t;
}

float Curve::operator()(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key strictly after the time, so a time that falls on a key starts the piece
    // that follows it. This also keeps span above zero, as last.time <= time < next->time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;

    using Scalar = glm::vec<1, float>;
    const float span = next->time - last.time;
    // hermite runs over 0 to 1 while slopes are per unit of time, so they are scaled by the
    // piece's length: a slope of 2 over a span of 0.5 is a tangent of 1. The one-component vector
    // is there because the function takes vector types.
    return glm::hermite(Scalar(last.value), Scalar(last.slope * span), Scalar(next->value),
                        Scalar(next->slope * span), (time - last.time) / span)
        .x;
}

}  // namespace engine
