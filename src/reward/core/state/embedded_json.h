#pragma once

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/io/json.h"

namespace reward {

// Reads one of the JSON texts that the server nests in its replies. None when it is empty, null or
// unreadable.
template <class T>
std::optional<T> ParseEmbedded(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        return engine::FromJson<std::optional<T>>(text, engine::JsonFieldErrors::kKeepDefault);
    } catch (const engine::JsonError&) {
        // The reader's own message may quote the text, which is account data.
        engine::LogError("A reward reply holds an unreadable nested record");
        return std::nullopt;
    }
}

template <class T>
std::vector<T> ParseEmbeddedList(const std::string& text) {
    return ParseEmbedded<std::vector<T>>(text).value_or(std::vector<T>{});
}

}  // namespace reward
