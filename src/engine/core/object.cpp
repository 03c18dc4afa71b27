/*
 * Turns a mangled type name into a short readable one, worked out once for each thread and type.
 */
#include "engine/core/object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace engine {

const std::string& ClassName(const std::type_info& type) {
    thread_local std::unordered_map<std::type_index, std::string> names;
    auto [entry, added] = names.try_emplace(type);
    if (added) {
        std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        std::string_view name = full ? full.get() : type.name();
        // The backward search starts at the first '<', so scopes inside template arguments are
        // passed over: a::B<c::D> gives B<c::D>.
        const size_t scope = name.rfind("::", name.find('<'));
        entry->second = scope == std::string_view::npos ? name : name.substr(scope + 2);
    }
    return entry->second;
}

}  // namespace engine
