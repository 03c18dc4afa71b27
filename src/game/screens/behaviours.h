#pragma once

// Small behaviours that a template can add to any node.

#include <vector>

#include "engine/ui/particles.h"
#include "game/common.h"

namespace game {

enum class AnimType { None, HuXi };

// Breathes from its first frame on, when its type is HuXi.
class ImageAnim : public Component {
public:
    BIND_FIELDS(Component, currAnimType, animValue, animDuration)

protected:
    void OnFirstFrame() override;

private:
    AnimType currAnimType = AnimType::None;
    float animValue = 1.1f;
    float animDuration = 1.2f;
};

// Pulses, from full size again each time it is enabled.
class ScaleTweener : public Component {
public:
    BIND_FIELDS(Component, MaxScale, time)

protected:
    void OnEnable() override;
    void OnDisable() override { tween::KillAll(node()); }

private:
    float MaxScale = 1.2f;
    float time = 0.5f;
};

// Writes the frame rate into its node's text.
class FpsDisplay : public Component {
public:
    BIND_FIELDS(Component, updateInterval)

protected:
    void OnFirstFrame() override { lastInterval = Rt().clock().unscaledTime(); }
    void OnFrame() override;

private:
    float updateInterval = 0.5f;
    double lastInterval = 0;
    int frames = 0;
};

// Draws its node's particles in the layer of the canvas above, at an order of their own.
class ParticleAutoSort : public Component {
public:
    BIND_FIELDS(Component, sortingOrder)

protected:
    void OnEnable() override { RefreshSort(); }

private:
    void RefreshSort();

    int sortingOrder = 1;
};

class GuideHandClickEffect : public Component {
public:
    // Each call also lifts the particles by one order.
    void SetLayer(int id);

    BIND_FIELDS(Component, _particleSystems, sortOrder)

private:
    std::vector<engine::Particles*> _particleSystems;
    int sortOrder = 10;
};

}  // namespace game
