/*
 * Builds one endless wobble for a button, paused from the start, which SetShaking then plays or
 * pauses.
 */
#include "reward/windows_ab/common/shared/entry_shake.h"

namespace reward {
namespace {

constexpr float kSwingDegrees = 15, kSwingSeconds = 0.1f, kRestSeconds = 0.35f;

}  // namespace

void EntryShake::Attach(Node& button) {
    button_ = button;
    shake_ = tween::Sequence(button);
    // Swings to 15, -15, 12, -12, 9 and -9 degrees, each out and back. Weaker swings are shorter
    // too, 0.1, 0.08 and 0.06 seconds a leg, so a round takes 0.96 seconds before the rest.
    for (const float strength : {1.f, 0.8f, 0.6f}) {
        for (const float side : {1.f, -1.f}) {
            shake_.Append(tween::Rotate(button, side * strength * kSwingDegrees, strength * kSwingSeconds)
                              .SetLoops(2, LoopType::Yoyo));
        }
    }
    shake_.AppendInterval(kRestSeconds).SetLoops(Tween::kForever).Pause();
}

void EntryShake::SetShaking(bool shaking) {
    shaking ? shake_.Play() : shake_.Pause();
    // A pause can catch the button in mid-swing, so it is set upright by hand.
    if (!shaking && button_) button_->rotation = 0;
}

}  // namespace reward
