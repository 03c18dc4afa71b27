#pragma once

#include <fmt/format.h>

#include <span>
#include <string>

namespace framework {

// Replaces each {n} by the n-th argument and leaves everything else alone, so the pattern may come from a
// server.
std::string FormatTextFrom(std::string_view pattern, std::span<const std::string> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FormatTextFrom(pattern, std::array<std::string, sizeof...(Args)>{fmt::to_string(arguments)...});
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

}  // namespace framework
