#pragma once

// Uploads the errors of the log while the remote configuration allows it: each message and each place once
// a run, and none that follows another error too closely. Errors of other threads wait for the next frame.

#include <mutex>
#include <set>
#include <thread>

#include "framework/singletons/singletons.h"
#include "services/report/http_report.h"

namespace services {

class ErrorReport : public framework::SingletonComponent<ErrorReport>, private HttpReport {
public:
    // The load-time hook.
    static void StartUp() { CreateInstance(); }

protected:
    void AwakeValidly() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct Error {
        std::string condition, stackTrace;
        int64_t millis;
    };

    void CSLogErrorHandler(const engine::LogEntry& entry);
    void AddError(const Error& error);

    std::string userInfo;
    std::optional<int64_t> lastPostTime;
    std::set<std::string> reportedConditions_, reportedTraces_;
    bool reporting_ = false;
    int listener_ = 0;

    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<Error> fromOtherThreads_;
};

}  // namespace services
