/*
 * Builds an entry from a message and its call site, then prints it and hands it to the listeners.
 * The free functions go through the local Write, which picks the current runtime's log, or a
 * logger made on the spot while there is none. Log::Write does the rest under one mutex that also
 * guards the settings, so entries from several threads are printed and delivered one at a time.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <map>
#include <mutex>

#include "engine/runtime.h"

namespace engine {
namespace {

// A listener may log, but a listener that logs about its own logging has to end somewhere.
constexpr int kMaxListenerDepth = 4;

spdlog::logger StandardError() {
    spdlog::logger logger("", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%H:%M:%S.%e %L %v");
    return logger;
}

void Print(spdlog::logger& output, const LogEntry& entry) {
    if (entry.level == LogLevel::Info) {
        output.info("{}", entry.message);
    } else {
        output.log(entry.level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::err, "{} ({})",
                   entry.message, entry.trace);
    }
}

void Write(LogLevel level, std::string_view message, const std::source_location& where) {
    const std::string_view path = where.file_name();
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is kept.
    const LogEntry entry{level, std::string(message),
                         fmt::format("{}:{}", path.substr(path.rfind('/') + 1), where.line())};
    if (Runtime* runtime = Runtime::Current()) {
        runtime->log().Write(entry);
    } else {
        spdlog::logger output = StandardError();
        Print(output, entry);
    }
}

}  // namespace

struct Log::Impl {
    // Held while the listeners run, so that none is still running once it has been removed.
    std::recursive_mutex mutex;
    spdlog::logger output = StandardError();
    LogLevel lowest = LogLevel::Info;
    bool quiet = false;
    std::map<int, Listener> listeners;
    int lastId = 0;
    int depth = 0;
};

Log::Log() : impl_(std::make_unique<Impl>()) {}
Log::~Log() = default;

void Log::SetFilter(LogLevel lowest) {
    std::scoped_lock lock(impl_->mutex);
    impl_->lowest = lowest;
}

void Log::SetQuiet(bool quiet) {
    std::scoped_lock lock(impl_->mutex);
    impl_->quiet = quiet;
}

int Log::AddListener(Listener listener) {
    std::scoped_lock lock(impl_->mutex);
    impl_->listeners[++impl_->lastId] = std::move(listener);
    return impl_->lastId;
}

void Log::RemoveListener(int id) {
    std::scoped_lock lock(impl_->mutex);
    impl_->listeners.erase(id);
}

void Log::Write(const LogEntry& entry) {
    // Recursive, because a listener that logs comes back here on the same thread.
    std::scoped_lock lock(impl_->mutex);
    if (entry.level < impl_->lowest) return;
    if (!impl_->quiet) Print(impl_->output, entry);
    // Comes after printing, so at the limit only the listeners miss the entry.
    if (impl_->depth >= kMaxListenerDepth) return;

    ++impl_->depth;
    // The copy lets a listener add or remove listeners during the round; one removed by an earlier
    // listener is skipped, and one added gets the next entry.
    for (const auto listeners = impl_->listeners; const auto& [id, listener] : listeners) {
        try {
            if (impl_->listeners.contains(id)) listener(entry);
        } catch (const std::exception& error) {
            // Sent straight to the output, so that a failing listener is not called about its own
            // failure.
            impl_->output.error("A log listener failed: {}", error.what());
        }
    }
    --impl_->depth;
}

void LogInfo(std::string_view message, std::source_location where) {
    Write(LogLevel::Info, message, where);
}

void LogWarning(std::string_view message, std::source_location where) {
    Write(LogLevel::Warning, message, where);
}

void LogError(std::string_view message, std::source_location where) {
    Write(LogLevel::Error, message, where);
}

void LogException(const std::exception& error, std::source_location where) {
    Write(LogLevel::Exception, error.what(), where);
}

}  // namespace engine
