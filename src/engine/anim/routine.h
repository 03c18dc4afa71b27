#pragma once

// Routines are coroutines resumed over frames.
//
//     Routine Icon::Blink(int times) {     // arguments by value; never a capturing lambda
//         co_await Seconds(0.5f);
//         co_await OtherRoutine();
//     }
//     blink_ = StartRoutine(*this, Blink(3));
//
// A routine runs up to its first wait inside StartRoutine, and ends with its owner. What it throws is logged.

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {

struct RoutineState;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a routine runs it to its end as a part of the caller.
    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame frame_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    // Harmless when it has ended. A routine that stops itself ends at its next wait.
    void Stop();
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> state_;
};

RoutineHandle StartRoutine(const Object& owner, Routine routine);

// Base of the waits. Ready is asked once a frame, from the next frame on.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool Ready() = 0;
    virtual bool AtEndOfFrame() const { return false; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

struct NextFrame : Wait {
    bool Ready() override { return true; }
};

// The end of the current frame, after layout.
struct EndOfFrame : NextFrame {
    bool AtEndOfFrame() const override { return true; }
};

// Follows the time scale.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool Ready() override;

private:
    double due_;
};

// Ignores the time scale.
class RealSeconds : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool Ready() override;

private:
    double due_;
};

// The runtime calls these once a frame.
void ResumeRoutines();
void ResumeEndOfFrameRoutines();

}  // namespace engine
