/*
 * Drives coroutines over frames by keeping, for each started one, a stack of the frames it is
 * nested in. Awaiting a routine pushes its frame, and awaiting a Wait stores that wait in the
 * state; either way control returns to RunToNextWait, which resumes the top of the stack or
 * leaves. Once a frame each, the two Resume passes poll the stored waits, run the routines that
 * are due and drop the ended ones.
 */
#include "engine/anim/routine.h"

#include <vector>

#include "engine/runtime.h"

namespace engine {

namespace {

// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr double kSlackSeconds = 1e-6;

PerRun<std::vector<std::shared_ptr<RoutineState>>> running;

}  // namespace

// One started routine, with the routines that it is waiting for, innermost last.
struct RoutineState {
    RoutineState(const Object& owner, Routine routine) : owner(owner), root(std::move(routine)) {
        Enter(root.frame_);
    }

    bool IsRunning() const { return !stopped && owner && !frames.empty(); }

    void Enter(Routine::Frame frame) {
        frame.promise().state = this;
        frames.push_back(frame);
    }

    void RunToNextWait() {
        wait = nullptr;
        while (!wait && IsRunning()) {
            // The handle is copied because Enter may reallocate the vector during resume. A frame
            // that entered another routine is not done, so it stays below it; once the inner one
            // is popped, its caller goes on and gets the inner error from await_resume.
            const Routine::Frame frame = frames.back();
            frame.resume();
            if (frame.done()) frames.pop_back();
        }
        // Nobody awaits the root, so its error is fetched here.
        if (frames.empty()) RunGuarded([this] { root.await_resume(); });
    }

    Owner owner;
    Routine root;
    std::vector<Routine::Frame> frames;
    Wait* wait = nullptr;
    int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

namespace {

void Resume(bool endOfFrame) {
    const int64_t frame = Rt().clock().frame();
    // Routines started by this pass lie beyond count, and indexing survives the list's growth.
    const size_t count = running->size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *(*running)[i];
        if (!state.IsRunning() || state.wait->AtEndOfFrame() != endOfFrame) continue;
        // NextFrame is always ready, so only the frame number keeps a wait begun in frame 7 from
        // ending before frame 8.
        if ((endOfFrame || state.waitingSinceFrame < frame) && state.wait->Ready()) state.RunToNextWait();
    }
    // Destroying a coroutine runs destructors, which may start routines: do it outside the list.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& state : *running) {
        if (!state->IsRunning()) ended.push_back(std::move(state));
    }
    std::erase(*running, nullptr);
}

}  // namespace

void Routine::await_suspend(Frame caller) {
    caller.promise().state->Enter(frame_);
}

void Routine::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void RoutineHandle::Stop() {
    if (auto state = state_.lock()) state->stopped = true;
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && state->IsRunning();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    state->RunToNextWait();
    if (state->IsRunning()) running->push_back(state);
    return RoutineHandle(state);
}

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.wait = this;
    state.waitingSinceFrame = Rt().clock().frame();
}

Seconds::Seconds(double seconds) : due_(Rt().clock().time() + seconds - kSlackSeconds) {}

bool Seconds::Ready() {
    return Rt().clock().time() >= due_;
}

RealSeconds::RealSeconds(double seconds) : due_(Rt().clock().unscaledTime() + seconds - kSlackSeconds) {}

bool RealSeconds::Ready() {
    return Rt().clock().unscaledTime() >= due_;
}

void ResumeRoutines() {
    Resume(false);
}

void ResumeEndOfFrameRoutines() {
    Resume(true);
}

}  // namespace engine
