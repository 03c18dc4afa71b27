#pragma once

// Tweens and sequences.
//
//     tween::Scale(node, 1, 0.25f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//     tween::Sequence(*this).Append(tween::Move(node, to, 1)).Join(tween::Fade(image, 0, 1)).SetLoops(-1);
//
// A tween plays from the next update on, reads its start value when it starts, and ends silently with its
// owner: the node or component that it animates, or the one given. A sequence skips the parts whose owners
// are gone. A Tween is only a handle: every operation is harmless once the tween has ended, and
// a tween may be killed from its own callbacks.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Graphic;
class Image;
class Node;
struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // The default is OutQuad, and Linear for a sequence.
    Tween SetEase(Ease ease) const;
    Tween SetEase(std::function<float(float)> curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween IgnoreTimeScale() const;
    Tween OnUpdate(Action action) const;
    // Adds to the actions that run at the end, in order.
    Tween OnComplete(Action action) const;

    // For sequences. A part belongs to its sequence from then on and cannot loop forever.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;  // starts with the part appended last
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;
    Tween InsertCallback(float atSeconds, Action action) const;

    Tween Play() const;
    Tween Pause() const;
    // Back to the start values, and playing.
    Tween Restart() const;
    // With `complete`, a finite tween first jumps to its end and runs its callbacks.
    void Kill(bool complete = false) const;
    bool IsActive() const;  // playing or paused
    bool IsPlaying() const;

private:
    std::weak_ptr<TweenState> state_;
};

namespace tween {

// The general form: `start` runs once when the tween starts, and returns what applies a share from 0 to 1.
Tween Animate(const Object& owner, float seconds, std::function<std::function<void(float)>()> start);
Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
Tween Sequence(const Object& owner);
// A call that dies with its owner.
Tween Delay(const Object& owner, float seconds, Action action);
// A call that fires whatever has closed meanwhile: it must not touch widgets unchecked.
Tween DelayRegardless(float seconds, Action action);

Tween Move(Node& node, Vec2 anchoredPosition, float seconds);
Tween MoveX(Node& node, float anchoredX, float seconds);
Tween MoveY(Node& node, float anchoredY, float seconds);
Tween MoveLocal(Node& node, Vec2 localPosition, float seconds);
Tween MoveWorld(Node& node, Vec2 worldPosition, float seconds);
// From where the node is, along straight pieces through the points, at an even pace before easing.
Tween WorldPath(Node& node, std::vector<Vec2> points, float seconds);
Tween Scale(Node& node, float scale, float seconds);
Tween Scale(Node& node, Vec2 scale, float seconds);
// To that very angle, so 720 is two full turns from 0.
Tween Rotate(Node& node, float degrees, float seconds);
Tween Fade(Node& node, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween Fill(Image& image, float amount, float seconds);

// These swing around the start value and return to it. `vibrato` is the number of swings in all, however
// long the tween; `elasticity` is how far, from 0 to 1, a punch swings to the other side.
Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato = 10, float randomnessDegrees = 90);

// Kills every tween that has this owner.
void KillAll(const Object& owner, bool complete = false);

}  // namespace tween

// The runtime calls this once a frame.
void UpdateTweens();

}  // namespace engine
