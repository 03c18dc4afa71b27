/*
 * Runs posted actions in posting order under one recursive lock; routines are wrapped as actions
 * that start them.
 */
#include "framework/singletons/main_thread_dispatcher.h"

namespace framework {

void ActionQueue::Post(engine::Action action) {
    std::scoped_lock lock(mutex_);
    actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
    // Held while actions run: they may post again, being on the same thread, but other threads
    // wait.
    std::scoped_lock lock(mutex_);
    while (!actions_.empty()) {
        engine::Action action = std::move(actions_.front());
        actions_.pop_front();
        if (action) action();
    }
}

void MainThreadDispatcher::Enqueue(engine::Routine routine) {
    auto waiting = std::make_shared<engine::Routine>(std::move(routine));
    Enqueue([this, waiting] { StartRoutine(std::move(*waiting)); });
}

}  // namespace framework
