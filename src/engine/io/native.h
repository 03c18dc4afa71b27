#pragma once

// Calls into the platform's plug-ins. A plug-in is a class with a name and named methods; it answers at once
// with a value, or later with a named message to a scene object or through a proxy that it was given.
//
//     Rt().native().Register("com.example.Toast").Define("show", [](const NativeArgs& args) { ... });
//     Rt().native().Plugin("com.example.Toast")->Call("show", {"hello", 0});
//
// A missing class or method, and a value of the wrong type, throw NativeError. Main thread only, but for
// Post.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct NativeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NativeObject;
using NativeRef = std::shared_ptr<NativeObject>;
using NativeBytes = std::vector<uint8_t>;

class NativeValue {
public:
    NativeValue() = default;
    NativeValue(bool value) : value_(value) {}
    NativeValue(int32_t value) : value_(value) {}
    NativeValue(int64_t value) : value_(value) {}
    NativeValue(double value) : value_(value) {}
    NativeValue(std::string value) : value_(std::move(value)) {}
    NativeValue(std::string_view value) : value_(std::string(value)) {}
    NativeValue(const char* value) : value_(std::string(value)) {}
    NativeValue(NativeBytes value) : value_(std::move(value)) {}
    NativeValue(NativeRef value) : value_(std::move(value)) {}

    bool AsBool() const;
    int32_t AsInt() const;
    int64_t AsLong() const;
    double AsDouble() const;
    std::string AsString() const;
    NativeBytes AsBytes() const;
    NativeRef AsObject() const;  // never null
    // A value of any type, for people to read.
    std::string ToText() const;

private:
    template <class T>
    const T& As(const char* typeName) const;

    std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, NativeBytes, NativeRef> value_;
};

// A method reads its arguments with at(), so that a short call throws.
using NativeArgs = std::vector<NativeValue>;

// A plug-in class, an object that one handed out, or a proxy: an object of ours that implements the named
// interface, for a plug-in to call back.
class NativeObject {
public:
    explicit NativeObject(std::string className) : className_(std::move(className)) {}

    const std::string& className() const { return className_; }

    // The method takes `const NativeArgs&` or nothing, and returns what makes a NativeValue, or nothing.
    template <class F>
    NativeObject& Define(std::string name, F method) {
        methods_[std::move(name)] = [method = std::move(method)](const NativeArgs& args) -> NativeValue {
            auto call = [&] {
                if constexpr (std::is_invocable_v<const F&, const NativeArgs&>) {
                    return method(args);
                } else {
                    return method();
                }
            };
            if constexpr (std::is_void_v<decltype(call())>) {
                call();
                return {};
            } else {
                return call();
            }
        };
        return *this;
    }
    NativeValue Call(std::string_view method, const NativeArgs& args = {}) const;

    NativeObject& SetField(std::string name, NativeValue value);
    NativeValue Field(std::string_view name) const;

private:
    std::string className_;
    std::map<std::string, std::function<NativeValue(const NativeArgs&)>, std::less<>> methods_;
    std::map<std::string, NativeValue, std::less<>> fields_;
};

enum class SystemLanguage { Unknown, ChineseSimplified, ChineseTraditional, English };

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string operatingSystem;
    std::string uniqueId;  // made once for each data folder; tells nothing of the machine
    std::string locale;    // such as "zh_CN"; may be empty
};

class Native {
public:
    // The class under which a platform registers the program's own activity.
    static constexpr const char* kActivityClass = "activity";

    // Replaces any class of that name. Its "getInstance" answers with the class itself, until redefined.
    NativeObject& Register(const std::string& className);
    void Unregister(std::string_view className);
    bool HasClass(std::string_view className) const;

    NativeRef Class(std::string_view className) const;
    // The answer of the class's "getInstance".
    NativeRef Plugin(std::string_view className) const;
    NativeRef Activity() const { return Class(kActivityClass); }
    NativeValue Call(std::string_view className, std::string_view method, const NativeArgs& args = {}) const;

    // Sends a named message to a scene object in a later frame. Safe on any thread.
    void Post(std::string objectName, std::string method, std::string text);
    // Calls a proxy back in a later frame. Safe on any thread.
    void PostToProxy(NativeRef proxy, std::string method, NativeArgs args = {});
    void Poll();

    // A platform, or a test, may correct these.
    DeviceFacts& device();
    SystemLanguage systemLanguage();
    // Whether any interface but loopback is up.
    bool HasNetwork() const;
    std::string ClipboardText() const;
    void SetClipboardText(const std::string& text);

private:
    void Enqueue(std::function<void()> delivery);

    std::map<std::string, NativeRef, std::less<>> classes_;
    std::optional<DeviceFacts> device_;
    std::string headlessClipboard_;
    std::mutex mutex_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine
