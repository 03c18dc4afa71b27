#pragma once

#include "framework/singletons/main_thread_dispatcher.h"

namespace reward {

// Drains its queue once a frame. Take the instance on the main thread; Enqueue is safe on any.
class RedPacketMainThreadDispatcher
    : public framework::RedPacketSingletonComponent<RedPacketMainThreadDispatcher> {
public:
    void Enqueue(engine::Action action) {
        _executionQueue.Post([action = std::move(action)] { engine::RunGuarded(action); });
    }
    void Enqueue(engine::Routine routine) {
        auto shared = std::make_shared<engine::Routine>(std::move(routine));
        _executionQueue.Post([this, shared] { StartRoutine(std::move(*shared)); });
    }

protected:
    void OnFrame() override { _executionQueue.Drain(); }

private:
    framework::ActionQueue _executionQueue;
};

}  // namespace reward
