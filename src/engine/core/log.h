#pragma once

// The log goes to standard error. Messages are plain texts, never formats. Any thread may write to it.

#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
    std::string trace;  // "file:line" of the call
};

class Log {
public:
    using Listener = std::function<void(const LogEntry&)>;

    Log();
    ~Log();

    // Entries below this level reach neither the output nor the listeners.
    void SetFilter(LogLevel lowest);
    // Keeps entries off standard error; listeners still get them.
    void SetQuiet(bool quiet);
    // A listener runs on the thread that logged. Returns the id that removes it.
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void Write(const LogEntry& entry);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// These write to the runtime's log, or straight to standard error while there is no runtime.
void LogInfo(std::string_view message, std::source_location where = std::source_location::current());
void LogWarning(std::string_view message, std::source_location where = std::source_location::current());
void LogError(std::string_view message, std::source_location where = std::source_location::current());
void LogException(const std::exception& error, std::source_location where = std::source_location::current());

}  // namespace engine
