#pragma once

#include <vector>

#include "engine/ui/particles.h"
#include "game/board/block.h"
#include "game/common.h"

namespace game {

// The streak of an absorbed block sliding into its target. The swap prop's markers are of this class too.
class AnimItem : public Component {
public:
    // At 0 degrees the streak comes from below.
    static float GetRotation(Index target, Index move);

    void SetStatus(Color color, const Node& target, Index targetIndex, Index move);
    // Faster with each step of a chain.
    void Play(int frequency);
    void Play3(Vec2 pos);
    void Hide3() { node().SetActive(false); }

    BIND_FIELDS(Component, img, slideSeconds)

private:
    Image* img = nullptr;
    float slideSeconds = 0.18f;
    Tween slide_;
};

class EffItem : public Component {
public:
    // Tints the first of its particle systems.
    EffItem& SetStatus(Color color, Vec2 pos);
    void Play(Vec2 pos);
    void Play();

    BIND_FIELDS(Component, pss)

private:
    std::vector<engine::Particles*> pss;
};

class BoxShake : public Component {
public:
    void ScreenShake();

    BIND_FIELDS(Component, shakeTime, shakeValue)

protected:
    void OnCreate() override { _defPos = node().anchoredPosition; }

private:
    float shakeTime = 0.2f;
    Vec2 shakeValue{10};
    Vec2 _defPos{0};
};

}  // namespace game
