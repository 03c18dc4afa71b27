/*
 * Steps through a list of sprites by elapsed time. Both DoAnim methods reset the play through
 * Play; OnFrame then shows the current sprite, lets Advance move on when its time is up, and ends
 * the play once the passes are used up.
 */
#include "reward/windows_ab/common/shared/image_frame_anim.h"

#include <algorithm>

namespace reward {

void Red2ImageFrameAnim::OnCreate() {
    if (isAutoPlay) DoAnim(isLoop ? kForever : 1, 1);
}

void Red2ImageFrameAnim::DoAnim(int passes, float passSeconds) {
    frame = static_cast<int>(sprites.size());
    Play(passes, passSeconds, false);
}

void Red2ImageFrameAnim::DoAnimReverse(int passes, float passSeconds) {
    Play(passes, passSeconds, true);
}

void Red2ImageFrameAnim::Play(int passes, float passSeconds, bool reverse) {
    if (sprites.empty()) return;
    loopTime = passes;
    speed = passSeconds;
    isReverse = reverse;
    count = reverse ? lastIndex() : 0;
    loopCount = 0;
    isPlay = true;
}

void Red2ImageFrameAnim::SetFrame(int index) {
    Image* image = node().Get<Image>();
    if (image && !sprites.empty()) image->sprite = sprites[std::clamp(index, 0, lastIndex())];
}

void Red2ImageFrameAnim::OnFrame() {
    if (!isPlay || frame == 0) return;
    countTimer += Rt().clock().delta();
    SetFrame(count);
    // With a speed of 1 second and 10 frames, a sprite stays for just over 0.1 seconds.
    if (countTimer > speed / frame) Advance();
    if (hasPassesLeft()) return;
    isPlay = false;
    // Taken out before it runs, so it fires once and may itself start a new play or register the
    // next action.
    if (Action action = std::exchange(completeAction, {})) action();
}

void Red2ImageFrameAnim::Advance() {
    // The surplus time is dropped and a call moves one sprite at most, so a low frame rate
    // stretches a pass instead of skipping sprites.
    countTimer = 0;
    if (count != (isReverse ? 0 : lastIndex())) {
        count += isReverse ? -1 : 1;
        return;
    }
    ++loopCount;
    if (hasPassesLeft()) count = isReverse ? lastIndex() : 0;
}

}  // namespace reward
