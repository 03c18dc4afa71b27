#pragma once

// Process-wide state that dies with the runtime, so that a test can quit and relaunch the game.
//
//     static inline engine::PerRun<FEvent<>> LoginDataEvent;      LoginDataEvent->BroadCastEvent();
//     static inline engine::PerRun<int> retries{[] { return 3; }};   *retries -= 1;
//
// The value is made on first use. Values are destroyed after the scene, newest first. Main thread only.

#include <functional>

namespace engine {

namespace detail {
void AtEndOfRun(std::function<void()> cleanUp);
}

template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(T (*make)()) : make_(make) {}
    PerRun(const PerRun&) = delete;

    T& operator*() const {
        if (!value_) {
            value_ = Make();
            detail::AtEndOfRun([this] {
                delete value_;
                value_ = nullptr;
            });
        }
        return *value_;
    }
    T* operator->() const { return &**this; }

private:
    T* Make() const {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!make_) return new T();
        }
        return new T(make_());
    }

    T (*make_)() = nullptr;
    mutable T* value_ = nullptr;
};

}  // namespace engine
