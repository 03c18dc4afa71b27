#pragma once

// Replies, tweens and delayed calls outlive whatever asked for them. An Object can be watched through a Weak
// handle, which reads as null from the moment the object is destroyed, though its memory is only freed at
// the end of the frame.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDead(); }

    bool IsAlive() const { return *alive_; }

protected:
    void MarkDead() { *alive_ = false; }

private:
    template <class T>
    friend class Weak;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object)
        : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
    Weak(T& object) : Weak(&object) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Weak& other) const { return alive_ == other.alive_; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

using Owner = Weak<const Object>;
using Action = std::function<void()>;

// Wraps a callable, or a method of the owner, so that it does nothing once the owner is gone.
template <class T, class F>
auto WhileAlive(T& owner, F fn) {
    return [weak = Weak<T>(owner), fn = std::move(fn)]<class... Args>(Args&&... args) {
        if (!weak) return;
        if constexpr (std::is_member_function_pointer_v<F>) {
            std::invoke(fn, *weak, std::forward<Args>(args)...);
        } else {
            fn(std::forward<Args>(args)...);
        }
    };
}

// Runs a callback and logs what it throws, so that the frame goes on. False when it threw.
template <class F>
bool RunGuarded(F&& fn, std::source_location where = std::source_location::current()) {
    try {
        fn();
        return true;
    } catch (const std::exception& error) {
        LogException(error, where);
        return false;
    }
}

// The name of a class without its namespace.
const std::string& ClassName(const std::type_info& type);

template <class T>
const std::string& ClassName() {
    return ClassName(typeid(T));
}

}  // namespace engine
