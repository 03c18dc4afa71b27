#include "services/report/error_report.h"

#include <fmt/format.h>

#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"
#include "services/environment.h"

namespace services {
namespace {

using engine::Rt;

constexpr int64_t kMinGapMillis = 100;

}  // namespace

void ErrorReport::AwakeValidly() {
    severUrl = App().errorServerUrl;
    userInfo = fmt::format("APPIdentifier:{}\nAppVersion:{}\nUDID:{}\nIDFA:{}\nIMEI:{}", App().identifier,
                           App().version, DeviceUtils::getDeviceUDID(), DeviceUtils::getDeviceIdfa(),
                           GamePlugin::GetIMEI());
    listener_ = Rt().log().AddListener([this](const engine::LogEntry& entry) { CSLogErrorHandler(entry); });
    engine::LogInfo("错误日志汇报系统初始化");
}

void ErrorReport::OnDestroy() {
    Rt().log().RemoveListener(listener_);
}

void ErrorReport::CSLogErrorHandler(const engine::LogEntry& entry) {
    if (entry.level < engine::LogLevel::Error) return;
    Error error{entry.message, entry.trace, Rt().clock().NowMillis()};
    if (std::this_thread::get_id() == mainThread_) return AddError(error);
    std::scoped_lock lock(mutex_);
    fromOtherThreads_.push_back(std::move(error));
}

void ErrorReport::OnFrame() {
    std::vector<Error> errors;
    {
        std::scoped_lock lock(mutex_);
        errors.swap(fromOtherThreads_);
    }
    for (const Error& error : errors) AddError(error);
}

void ErrorReport::AddError(const Error& error) {
    if (reporting_ || severUrl.empty() || !RemoteSwitch(&framework::IGameConfig::shouldOpenErrorReport))
        return;
    const auto previous = std::exchange(lastPostTime, error.millis);
    if (previous && std::abs(error.millis - *previous) < kMinGapMillis) return;
    if (reportedConditions_.contains(error.condition) || reportedTraces_.contains(error.stackTrace)) return;
    reportedConditions_.insert(error.condition);
    reportedTraces_.insert(error.stackTrace);

    // Whatever goes wrong from here on is logged, and must not come back as a report.
    reporting_ = true;
    engine::RunGuarded([&] {
        const std::string details =
            fmt::format("Time:{}\nErrorCondition:{}\nErrorStackTrace{}\n", LocalTimeText(error.millis),
                        error.condition, error.stackTrace);
        // Without the device's identifiers, which only the error server is told.
        engine::LogInfo("错误日志汇报:" + details);
        HttpPost(severUrl + "/MusicError", userInfo + "\n" + details, timeOut);
    });
    reporting_ = false;
}

}  // namespace services
