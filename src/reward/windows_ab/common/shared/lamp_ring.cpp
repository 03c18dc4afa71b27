/*
 * Deals out the lit and unlit sprites in turn among the child images, and swaps them every 0.75
 * seconds.
 */
#include "reward/windows_ab/common/shared/lamp_ring.h"

namespace reward {
namespace {

constexpr float kBlinkSeconds = 0.75f;

}  // namespace

void LampRing::ChangeLightSprite() {
    lightState = !lightState;
    // With lightState true, four lamps read lit, unlit, lit, unlit, and in the next round the
    // reverse.
    bool lit = lightState;
    for (Image* lamp : node().GetAllInChildren<Image>(true)) {
        lamp->sprite = lit ? haveLight : noLight;
        lit = !lit;
    }
}

Routine LampRing::Blink() {
    while (true) {
        ChangeLightSprite();
        co_await Seconds(kBlinkSeconds);
    }
}

}  // namespace reward
