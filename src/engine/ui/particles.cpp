/*
 * Fires bursts of particles whose motion is a formula of age. Play stores a starting point and
 * velocity for each particle, OnFrame advances the one shared age, and Draw works out position,
 * size and alpha from it. An empty list means that nothing is playing.
 */
#include "engine/ui/particles.h"

#include "engine/gfx/painter.h"
#include "engine/gfx/picture.h"
#include "engine/runtime.h"
#include "engine/templates/binder.h"

namespace engine {

void Particles::Play() {
    // Effects have numbers of their own, so that they never change what the game draws from its seed.
    Random random(++bursts_);
    age_ = 0;
    particles_.clear();
    for (int i = 0; i < count; ++i) {
        // Gives each particle its own slice of the circle and a random angle within it, so a burst
        // has no large gaps. With a count of 4, particle 1 flies between 90 and 180 degrees.
        const float radians = glm::radians(360 * (i + random.Range(0.f, 1.f)) / count);
        const Vec2 origin = area * Vec2(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f));
        particles_.push_back(
            {origin, Vec2(std::cos(radians), std::sin(radians)) * random.Range(speed.x, speed.y)});
    }
}

void Particles::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind("particle", sprite);
    ENGINE_EACH_FIELD(bind, count, lifeSeconds, particleSize, speed, area, gravity, loop)
}

void Particles::OnFrame() {
    age_ += Rt().clock().delta();
    // Stopping comes before the loop check, so a looping effect starts its next burst in the same
    // frame.
    if (age_ >= lifeSeconds) Stop();
    if (loop && !IsPlaying()) Play();
}

void Particles::Draw(Painter& painter, const DrawState& state) {
    if (particles_.empty() || lifeSeconds <= 0) return;
    const float spent = age_ / lifeSeconds;
    // Halfway through its life a particle has 70% of its size and 75% of its alpha; at the end 40%
    // and none.
    const Vec2 half(particleSize * (1 - spent * 0.6f) / 2);
    const Color faded = color.WithAlpha(color.a * (1 - spent * spent));
    const Texture* texture = sprite ? &SpriteTexture(sprite, Vec2(particleSize), state) : nullptr;
    for (const Particle& particle : particles_) {
        // The factor makes the speed fall evenly to zero at the end of life. At 400 units a second
        // for 0.5 seconds a particle covers 75 units by half time and 100 in all, gravity aside.
        const Vec2 at =
            particle.origin + particle.velocity * age_ * (1 - spent / 2) - Vec2(0, gravity * age_ * age_ / 2);
        painter.Draw(texture, {at - half, at + half}, faded, state);
    }
}

}  // namespace engine
