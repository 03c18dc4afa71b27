#pragma once

// Typed multicast events.
//
//     static inline engine::PerRun<FEvent<int>> changed;
//     changed->AddEventHandler(*this, &Bar::Refresh);
//     changed->BroadCastEvent(3);
//
// A handler is a method of a target, and ends with that target. Two handlers are equal when they name the
// same method of the same target. A callable may stand in for the method; it equals only itself.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace framework {

template <class... Args>
class Handler {
public:
    template <class T, class F>
    Handler(T& target, F fn) : target_(target) {
        static_assert(std::is_base_of_v<engine::Object, T>, "a handler's target must be an engine::Object");
        if constexpr (std::is_member_function_pointer_v<F>) std::memcpy(method_.data(), &fn, sizeof fn);
        call_ = std::make_shared<std::function<void(Args...)>>(engine::WhileAlive(target, std::move(fn)));
    }

    void operator()(Args... args) const { (*call_)(args...); }
    bool IsAlive() const { return static_cast<bool>(target_); }
    bool operator==(const Handler& other) const {
        return call_ == other.call_ ||
               (target_ == other.target_ && method_ == other.method_ && method_ != Method{});
    }

private:
    using Method = std::array<char, sizeof(void (engine::Object::*)())>;

    engine::Owner target_;
    Method method_{};
    std::shared_ptr<std::function<void(Args...)>> call_;
};

// Ends a subscription. Harmless when it has ended already, or when the event is gone.
class IRelease {
public:
    explicit IRelease(engine::Action release) : release_(std::move(release)) {}
    void Release() const { release_(); }

private:
    engine::Action release_;
};

template <class... Args>
class FEventRegister {
public:
    template <class T, class F>
    void AddEventHandler(T& target, F fn) {
        Add({target, std::move(fn)});
    }
    // Removes every copy of the handler.
    template <class T, class F>
    void RemoveEventHandler(T& target, F method) {
        static_assert(std::is_member_function_pointer_v<F>, "use Subscribe to remove a callable");
        std::erase(*handlers_, Handler<Args...>(target, method));
    }
    template <class T, class F>
    IRelease Subscribe(T& target, F fn) {
        Handler<Args...> handler(target, std::move(fn));
        Add(handler);
        return IRelease([list = std::weak_ptr(handlers_), handler] {
            if (auto handlers = list.lock()) std::erase(*handlers, handler);
        });
    }

protected:
    FEventRegister() = default;
    FEventRegister(const FEventRegister&) = delete;

    // Works on the list as it stands now. What a handler throws ends the broadcast and reaches the caller.
    void _BroadCastEvent(Args... args) const {
        for (const auto& handler : Handlers(*handlers_)) handler(args...);
    }

private:
    using Handlers = std::vector<Handler<Args...>>;

    void Add(Handler<Args...> handler) {
        std::erase_if(*handlers_, [](const auto& old) { return !old.IsAlive(); });
        handlers_->push_back(std::move(handler));
    }

    std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
};

template <class... Args>
class FEvent : public FEventRegister<Args...> {
public:
    void BroadCastEvent(Args... args) const { this->_BroadCastEvent(args...); }
};

// Releases the subscriptions that it collected when it is destroyed.
class UIFEventAutoRelease : public engine::Component {
public:
    void AutoRelease(IRelease handle) { releaseIDList.push_back(std::move(handle)); }
    void RemoveAllListener() {
        for (const IRelease& handle : releaseIDList) handle.Release();
    }

protected:
    void OnDestroy() override { RemoveAllListener(); }

private:
    std::vector<IRelease> releaseIDList;
};

}  // namespace framework
