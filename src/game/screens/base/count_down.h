#pragma once

#include "game/common.h"

namespace game {

// Waits that end on whole seconds from the start, so that rounding to frames does not add up.
class SecondTicks {
public:
    Seconds Next() { return Seconds(++due_ - Rt().clock().time()); }

private:
    double due_ = Rt().clock().time();
};

// Writes hours, minutes and seconds, with two digits each.
void ShowClock(int seconds, Text& hh, Text& mm, Text& ss);

}  // namespace game
