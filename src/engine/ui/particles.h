#pragma once

#include "engine/gfx/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// Bursts of sprites that fly out from the node's pivot, slow down, shrink and fade.
class Particles : public Graphic {
public:
    Sprite sprite;
    int count = 12;
    float lifeSeconds = 0.5f;
    float particleSize = 32;
    Vec2 speed{200, 400};  // least and most, in units a second
    Vec2 area{0};          // of the box that they start in
    float gravity = 0;
    bool loop = false;  // plays by itself, again and again

    void Play();
    void Stop() { particles_.clear(); }
    bool IsPlaying() const { return !particles_.empty(); }

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const DrawState& state) override;

protected:
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    struct Particle {
        Vec2 origin, velocity;
    };
    std::vector<Particle> particles_;
    float age_ = 0;
    unsigned bursts_ = 0;
};

}  // namespace engine
