#pragma once

#include <deque>
#include <mutex>

#include "framework/singletons/singletons.h"

namespace framework {

// Actions that any thread may post and the main thread runs.
class ActionQueue {
public:
    void Post(engine::Action action);
    // Also runs what the actions themselves post. After one throws, the rest wait for the next drain.
    void Drain();

private:
    std::recursive_mutex mutex_;
    std::deque<engine::Action> actions_;
};

// Drains its queue once a frame. Take the instance on the main thread; Enqueue is safe on any.
class MainThreadDispatcher : public SingletonComponent<MainThreadDispatcher> {
public:
    void Enqueue(engine::Action action) { _executionQueue.Post(std::move(action)); }
    void Enqueue(engine::Routine routine);

protected:
    void OnFrame() override { _executionQueue.Drain(); }

private:
    ActionQueue _executionQueue;
};

}  // namespace framework
