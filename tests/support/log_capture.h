/*
 * Collects the entries of every log it is attached to in one list, which the queries then search
 * or format, with one mutex guarding the list so that logging and reading may happen on different
 * threads.
 */
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace support {

// Keeps what was logged. It must outlive the logs that it listens to.
class LogCapture {
public:
    void Listen(engine::Log& log) {
        log.AddListener([this](const engine::LogEntry& entry) {
            std::scoped_lock lock(mutex_);
            entries_.push_back(entry);
        });
    }

    // Counts entries, not occurrences: a message that holds the text twice adds one, and an empty
    // text matches every entry.
    int Count(std::string_view text) const {
        std::scoped_lock lock(mutex_);
        return static_cast<int>(std::ranges::count_if(
            entries_, [&](const auto& entry) { return entry.message.find(text) != std::string::npos; }));
    }

    std::vector<std::string> Messages(engine::LogLevel lowest) const {
        std::scoped_lock lock(mutex_);
        std::vector<std::string> messages;
        for (const auto& entry : entries_) {
            if (entry.level >= lowest) messages.push_back(entry.message + " (" + entry.trace + ")");
        }
        return messages;
    }

private:
    mutable std::mutex mutex_;
    std::vector<engine::LogEntry> entries_;
};

}  // namespace support
