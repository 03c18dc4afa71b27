// The timing of tweens and sequences. What they animate is in node_tweens.cpp.

#include "engine/anim/tween.h"

#include <algorithm>
#include <ranges>

#include "engine/runtime.h"

namespace engine {

namespace {

constexpr double kEndSlackSeconds = 1e-5;

PerRun<std::vector<std::shared_ptr<TweenState>>> playing;

}  // namespace

// The state behind a Tween handle. A sequence is the same thing with parts instead of an apply
// function: its eased position becomes the time to which its parts are sought, and its duration
// grows as parts are inserted.
struct TweenState {
    struct Part {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    Owner owner;
    double duration = 0, delay = 0;
    std::function<float(float)> ease;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoresTimeScale = false;
    std::function<std::function<void(float)>()> start;
    std::function<void(float)> apply;
    Action onUpdate;
    std::vector<Action> onComplete;
    std::vector<Part> parts;  // by start time
    double lastAppendedAt = 0;

    // elapsed runs on through the delay and all loops; position is the eased time within one loop,
    // as last shown.
    double elapsed = 0, position = 0;
    int loop = 0;
    bool started = false, finished = false, paused = false, killed = false, nested = false;

    bool Alive() const { return !killed && owner; }
    bool Active() const { return Alive() && !finished; }
    double Length() const { return delay + duration * std::max(loops, 1); }

    // `root` is the outermost sequence; any callback may kill it.
    void Seek(double time, const TweenState& root) {
        time -= delay;
        if (!Alive() || time < -kEndSlackSeconds) return;
        // The start value is read once the delay is over, and not again: Rewind leaves started
        // set, so a replay uses the same start value.
        if (!std::exchange(started, true) && start) apply = start();

        const bool atEnd = loops != Tween::kForever && time >= duration * loops - kEndSlackSeconds;
        // With a duration of 2 and 3 loops, time 5 gives 2.5 turns: loop 2, share 0.5. At time 6
        // the 3 turns would mean loop 3, share 0, so 1 is taken off to give loop 2, share 1. A
        // tween without duration goes straight to share 1.
        const double turns = atEnd || duration <= 0 ? std::max(loops, 1) : std::max(time, 0.0) / duration;
        const int nowLoop = static_cast<int>(turns) - (atEnd || duration <= 0 ? 1 : 0);
        if (nowLoop > loop) {
            // The old loop is first brought to its end, so that parts still open there finish and
            // run their callbacks before Rewind reopens them.
            Show(1, root);
            if (!root.Alive()) return;
            if (loopType == LoopType::Restart) Rewind();
        }
        // Set after Rewind, which puts loop back to 0.
        loop = nowLoop;
        Show(static_cast<float>(turns - loop), root);

        if (onUpdate && owner && root.Alive()) RunGuarded(Action(onUpdate));
        // finished is set before the callbacks, so they see the tween as inactive and may restart
        // it; a tween that has already finished does not complete twice.
        if (!atEnd || !root.Alive() || std::exchange(finished, true)) return;
        for (const Action& action : std::vector(onComplete)) {
            if (owner) RunGuarded(action);
        }
    }

    void Show(float share, const TweenState& root) {
        if (loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
        if (ease) share = ease(share);
        if (apply && Alive()) RunGuarded([&] { apply(share); });

        const double before = std::exchange(position, share * duration);
        if (position < before) return SeekPartsBack(before, root);
        for (size_t i = 0; i < parts.size() && root.Alive(); ++i) {
            // A finished part is left alone, or it would go on writing its end value every frame.
            if (!parts[i].tween->finished) parts[i].tween->Seek(position - parts[i].at, root);
        }
    }

    void SeekPartsBack(double before, const TweenState& root) {
        // Last part first, so that where parts animate the same value the earliest has the last
        // word. With a part at 1 of length 2, going back from 2.5 to 1.5 seeks it to 0.5, and
        // going back to 0.8 rewinds it; at 3 or later it stays as it ended.
        for (const Part& part : parts | std::views::reverse) {
            if (part.at > before || position >= part.at + part.tween->Length() || !root.Alive()) continue;
            // Reopened, so that the part, or a callback, plays again on the next way forward.
            part.tween->finished = false;
            if (position <= part.at) {
                part.tween->Rewind();
            } else {
                part.tween->Seek(position - part.at, root);
            }
        }
    }

    void Rewind() {
        for (const Part& part : parts | std::views::reverse) part.tween->Rewind();
        if (apply && Alive()) RunGuarded([this] { apply(0); });
        position = 0;
        loop = 0;
        finished = false;
    }
};

namespace {

template <class F>
Tween Change(const Tween& tween, const std::weak_ptr<TweenState>& handle, F change) {
    if (auto state = handle.lock()) change(*state);
    return tween;
}

void Kill(TweenState& state, bool complete) {
    // killed is set last because Seek does nothing on a killed tween.
    if (complete && state.Active() && state.loops != Tween::kForever) state.Seek(state.Length(), state);
    state.killed = true;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return SetEase([ease](float t) { return Eased(ease, t); });
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    return Change(*this, state_, [&](TweenState& s) { s.ease = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return Change(*this, state_, [&](TweenState& s) { s.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    return Change(*this, state_, [&](TweenState& s) {
        s.loops = loops < 0 ? kForever : std::max(loops, 1);
        s.loopType = type;
    });
}

Tween Tween::IgnoreTimeScale() const {
    return Change(*this, state_, [](TweenState& s) { s.ignoresTimeScale = true; });
}

Tween Tween::OnUpdate(Action action) const {
    return Change(*this, state_, [&](TweenState& s) { s.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return Change(*this, state_, [&](TweenState& s) {
        if (action) s.onComplete.push_back(std::move(action));
    });
}

Tween Tween::Append(const Tween& part) const {
    return Change(*this, state_, [&](TweenState& s) {
        // Taken before Insert extends the duration: after appending parts of 1 and 2 seconds it is
        // 1, where Join starts the next part.
        s.lastAppendedAt = s.duration;
        Join(part);
    });
}

Tween Tween::Join(const Tween& part) const {
    return Change(*this, state_, [&](TweenState& s) { Insert(static_cast<float>(s.lastAppendedAt), part); });
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    return Change(*this, state_, [&](TweenState& s) {
        auto added = part.state_.lock();
        // A part has one sequence: a second insertion is ignored, as is a part whose state is
        // gone.
        if (!added || std::exchange(added->nested, true)) return;
        added->loops = std::max(added->loops, 1);
        // The length is read once, so a delay or loops set on the part later do not extend the
        // sequence.
        s.duration = std::max(s.duration, atSeconds + added->Length());
        const auto place = std::ranges::upper_bound(s.parts, atSeconds, {}, &TweenState::Part::at);
        s.parts.insert(place, {atSeconds, std::move(added)});
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Change(*this, state_, [&](TweenState& s) {
        s.lastAppendedAt = s.duration;
        s.duration += std::max(seconds, 0.f);
    });
}

Tween Tween::AppendCallback(Action action) const {
    // A callback is a part of no length; the runtime owns it, so it does not depend on any widget
    // of its own.
    return Append(tween::DelayRegardless(0, std::move(action)));
}

Tween Tween::InsertCallback(float atSeconds, Action action) const {
    return Insert(atSeconds, tween::DelayRegardless(0, std::move(action)));
}

Tween Tween::Play() const {
    return Change(*this, state_, [](TweenState& s) { s.paused = false; });
}

Tween Tween::Pause() const {
    return Change(*this, state_, [](TweenState& s) { s.paused = true; });
}

Tween Tween::Restart() const {
    return Change(*this, state_, [](TweenState& s) {
        s.Rewind();
        s.elapsed = 0;
        s.paused = false;
    });
}

void Tween::Kill(bool complete) const {
    if (auto state = state_.lock()) engine::Kill(*state, complete);
}

bool Tween::IsActive() const {
    auto state = state_.lock();
    return state && state->Active();
}

bool Tween::IsPlaying() const {
    return IsActive() && !state_.lock()->paused;
}

namespace tween {

Tween Animate(const Object& owner, float seconds, std::function<std::function<void(float)>()> start) {
    auto state = std::make_shared<TweenState>();
    state->owner = owner;
    state->duration = seconds > 0 ? seconds : 0;
    state->start = std::move(start);
    playing->push_back(state);
    return Tween(state).SetEase(state->start ? Ease::OutQuad : Ease::Linear);
}

Tween Value(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Animate(owner, seconds, [=] { return [=](float t) { apply(glm::mix(from, to, t)); }; });
}

Tween Sequence(const Object& owner) {
    return Animate(owner, 0, nullptr);
}

Tween Delay(const Object& owner, float seconds, Action action) {
    return Animate(owner, seconds, nullptr).OnComplete(std::move(action));
}

Tween DelayRegardless(float seconds, Action action) {
    return Delay(Rt(), seconds, std::move(action));
}

void KillAll(const Object& owner, bool complete) {
    // A copy, because completing a tween runs callbacks that may start others; those are not
    // killed.
    for (const auto& state : std::vector(*playing)) {
        if (state->owner.get() == &owner && !state->nested) Kill(*state, complete);
    }
}

}  // namespace tween

void UpdateTweens() {
    const Clock& clock = Rt().clock();
    // Tweens started by callbacks lie beyond count and first move in the next update.
    const size_t count = playing->size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& state = *(*playing)[i];
        if (!state.Active() || state.paused || state.nested) continue;
        state.elapsed += state.ignoresTimeScale ? clock.unscaledDelta() : clock.delta();
        state.Seek(state.elapsed, state);
    }
    // Parts leave the list here and live on through their sequence, which drives them with its own
    // time.
    std::erase_if(*playing, [](const auto& state) { return !state->Active() || state->nested; });
}

}  // namespace engine
