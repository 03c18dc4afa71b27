/*
 * Fills numbered placeholders and replaces substrings, going over the text once without rescanning
 * what it inserted.
 */
#include "framework/util/text_format.h"

#include <charconv>

namespace framework {

std::string FormatTextFrom(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        size_t index = arguments.size();
        // A failed parse leaves index at arguments.size(), so "{}" and "{x}" are copied as they
        // stand.
        const char* close = *at == '{' ? std::from_chars(at + 1, end, index).ptr : end;
        if (close != end && *close == '}' && index < arguments.size()) {
            text += arguments[index];
            at = close;
        } else {
            text += *at;
        }
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // Moving past the inserted text keeps the loop finite when to contains from.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != text.npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace framework
