/*
 * Keeps named classes whose methods are stored functions, and a queue of answers that arrive
 * later. A call finds the class, then the method, and returns a NativeValue that the caller
 * unpacks with an As method. Post and PostToProxy touch only the locked queue, which is why other
 * threads may use them, while the class table has no lock. Poll empties the queue and runs the
 * deliveries on the thread that calls it.
 */
#include "engine/io/native.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "engine/scene/scene.h"

namespace engine {

template <class T>
const T& NativeValue::As(const char* typeName) const {
    // The held type must match exactly, as nothing is converted: a value made from the int32_t 5
    // passes AsInt but throws from AsLong and AsDouble.
    const T* value = std::get_if<T>(&value_);
    if (!value) throw NativeError(fmt::format("the native value is not {}", typeName));
    return *value;
}

bool NativeValue::AsBool() const {
    return As<bool>("a boolean");
}

int32_t NativeValue::AsInt() const {
    return As<int32_t>("a 32-bit integer");
}

int64_t NativeValue::AsLong() const {
    return As<int64_t>("a 64-bit integer");
}

double NativeValue::AsDouble() const {
    return As<double>("a real number");
}

std::string NativeValue::AsString() const {
    return As<std::string>("a text");
}

NativeBytes NativeValue::AsBytes() const {
    return As<NativeBytes>("a byte array");
}

NativeRef NativeValue::AsObject() const {
    NativeRef object = As<NativeRef>("an object");
    // A null reference still counts as an object in the variant, so As lets it through and it has
    // to be caught here.
    if (!object) throw NativeError("the native object is null");
    return object;
}

std::string NativeValue::ToText() const {
    const auto describe = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return "null";
        } else if constexpr (std::is_same_v<T, NativeRef>) {
            return value ? value->className() : "null";
        } else if constexpr (std::is_same_v<T, NativeBytes>) {
            return fmt::format("{} bytes", value.size());
        } else {
            return fmt::format("{}", value);
        }
    };
    return std::visit(describe, value_);
}

NativeValue NativeObject::Call(std::string_view method, const NativeArgs& args) const {
    const auto found = methods_.find(method);
    if (found == methods_.end()) throw NativeError(fmt::format("no native method {}.{}", className_, method));
    // Runs a copy, so that a method may redefine its own name without destroying the closure that
    // is executing.
    return std::function(found->second)(args);
}

NativeObject& NativeObject::SetField(std::string name, NativeValue value) {
    fields_[std::move(name)] = std::move(value);
    return *this;
}

NativeValue NativeObject::Field(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) throw NativeError(fmt::format("no native field {}.{}", className_, name));
    return found->second;
}

NativeObject& Native::Register(const std::string& className) {
    const NativeRef type = classes_[className] = std::make_shared<NativeObject>(className);
    // The closure is stored in the object itself, so a shared pointer here would form a cycle and
    // keep a replaced class alive for good. The returned reference lasts only while something owns
    // the object, normally the table entry.
    return type->Define("getInstance", [self = std::weak_ptr(type)] { return self.lock(); });
}

void Native::Unregister(std::string_view className) {
    classes_.erase(std::string(className));
}

bool Native::HasClass(std::string_view className) const {
    return classes_.contains(className);
}

NativeRef Native::Class(std::string_view className) const {
    const auto found = classes_.find(className);
    if (found == classes_.end()) throw NativeError(fmt::format("no native class {}", className));
    return found->second;
}

NativeRef Native::Plugin(std::string_view className) const {
    return Call(className, "getInstance").AsObject();
}

NativeValue Native::Call(std::string_view className, std::string_view method, const NativeArgs& args) const {
    return Class(className)->Call(method, args);
}

void Native::Post(std::string objectName, std::string method, std::string text) {
    Enqueue([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        // The text may be a log-in code, so it stays out of the log.
        if (!Rt().scene().SendMessage(objectName, method, text)) {
            LogWarning(fmt::format("Nothing on {} takes the message {}", objectName, method));
        }
    });
}

void Native::PostToProxy(NativeRef proxy, std::string method, NativeArgs args) {
    Enqueue([proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
        if (proxy) proxy->Call(method, args);
    });
}

void Native::Enqueue(std::function<void()> delivery) {
    std::scoped_lock lock(mutex_);
    posted_.push_back(std::move(delivery));
}

void Native::Poll() {
    std::vector<std::function<void()>> due;
    {
        // The lock covers only the swap. A delivery may therefore post again without locking the
        // mutex twice, and what it posts waits for the next Poll.
        std::scoped_lock lock(mutex_);
        due.swap(posted_);
    }
    for (const auto& delivery : due) RunGuarded(delivery);
}

}  // namespace engine
