#pragma once

#include <concepts>
#include <functional>

#include "engine/core/object.h"

namespace reward {

// An optional action that may outlive its window. Given as {*this, &Window::Method} or {*this, lambda}, it is
// skipped once that owner is gone. A bare callable always runs, so it must not touch a window.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <std::invocable<Args...> F>
    Callback(F always) : call_(std::move(always)) {}
    template <std::derived_from<engine::Object> T, class F>
    Callback(T& owner, F fn) : call_(engine::WhileAlive(owner, std::move(fn))) {}

    explicit operator bool() const { return static_cast<bool>(call_); }
    // For a record that holds a plain action: it stays empty when this is.
    const std::function<void(Args...)>& function() const { return call_; }

    void operator()(Args... args) const {
        // A copy, since the action may replace this very callback.
        if (auto call = call_) call(args...);
    }

private:
    std::function<void(Args...)> call_;
};

}  // namespace reward
