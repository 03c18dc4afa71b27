#pragma once

// No native call fails towards the game: a failure is logged and yields the empty text, 0 or false.

#include <source_location>

#include "engine/io/native.h"
#include "engine/runtime.h"

namespace services {

template <class F>
auto OrNothing(F call, std::source_location where = std::source_location::current()) {
    decltype(call()) result{};
    engine::RunGuarded([&] { result = call(); }, where);
    return result;
}

// Calls a static method, for its effect.
void CallStatic(const char* className, const char* method, const engine::NativeArgs& args = {},
                std::source_location where = std::source_location::current());
// Calls a method of the class's "getInstance" object, for its effect.
void CallPlugin(const char* className, const char* method, const engine::NativeArgs& args = {},
                std::source_location where = std::source_location::current());

}  // namespace services
