/*
 * Moves a shown value towards its target at a speed fixed by RollTo.
 */
#include "reward/windows_ab/common/top_bars/rolling_number.h"

#include <cmath>

namespace reward {
namespace {

constexpr double kRollSeconds = 1.5;

}  // namespace

void RollingNumber::RollTo(double target) {
    target_ = target;
    if (shown_ == 0) shown_ = target;
    perSecond_ = (target_ - shown_) / kRollSeconds;
}

bool RollingNumber::Advance(double seconds) {
    if (shown_ == target_) return false;
    const double step = perSecond_ * seconds;
    // From 100 to 130 the speed is 20 a second, so half a second adds 10. A step that would reach
    // or pass the target lands exactly on it, which the equality test above relies on to end the
    // roll.
    shown_ = std::abs(target_ - shown_) > std::abs(step) ? shown_ + step : target_;
    return true;
}

}  // namespace reward
