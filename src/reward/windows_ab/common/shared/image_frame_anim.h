#pragma once

#include <vector>

#include "reward/core/prelude.h"

namespace reward {

class IAnim {
public:
    virtual ~IAnim() = default;
    // Plays `loopTime` passes, or forever for -1, of `speed` seconds each.
    virtual void DoAnim(int loopTime, float speed) = 0;
    virtual void StopAnim() = 0;
    virtual void KillAnim() = 0;
    virtual void SetFrame(int frame) = 0;
};

// Shows its sprites one after another on its node's image.
class Red2ImageFrameAnim : public Component, public IAnim {
public:
    static constexpr int kForever = -1;

    std::vector<Sprite> sprites;
    int frame = 0;  // the number of frames in a pass; set by a forward play
    bool isAutoPlay = false;
    bool isLoop = false;
    BIND_FIELDS(Component, sprites, frame, isAutoPlay, isLoop)

    void DoAnim(int passes, float passSeconds) override;
    void DoAnimReverse(int passes, float passSeconds);
    void StopAnim() override { isPlay = false; }
    void KillAnim() override { isPlay = false; }
    void SetFrame(int index) override;
    // Runs once, when a counted play ends; replaces the earlier action.
    void AddCompleteAction(Action action) { completeAction = std::move(action); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Play(int passes, float passSeconds, bool reverse);
    void Advance();
    int lastIndex() const { return static_cast<int>(sprites.size()) - 1; }
    bool hasPassesLeft() const { return loopTime == kForever || loopCount < loopTime; }

    Action completeAction;
    bool isPlay = false, isReverse = false;
    int loopTime = 0, loopCount = 0, count = 0;
    float speed = 1, countTimer = 0;
};

}  // namespace reward
