#include "services/analytics/outside_services.h"

#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

constexpr const char* kAppsFlyerCallbackObject = "AppsFlyerTrackerCallbacks";

constinit engine::PerRun<bool> talkingDataRuns;

}  // namespace

void TalkingData::Start(const std::string& key, const std::string& channel) {
    CallStatic(plugins::kTalkingData, "setLogEnabled", {true});
    CallStatic(plugins::kTalkingData, "start", {key, channel});
    CallStatic(plugins::kTalkingData, "setExceptionReportEnabled", {true});
    *talkingDataRuns = true;
}

void TalkingData::Event(const std::string& name, const std::string& label, const EventParams* parameters) {
    if (!*talkingDataRuns) return;
    engine::NativeArgs args{name};
    if (parameters) args.insert(args.end(), {label, ParamsAsObject(*parameters).Dump()});
    CallStatic(plugins::kTalkingData, "event", args);
}

void TalkingData::Stop() {
    if (std::exchange(*talkingDataRuns, false)) CallStatic(plugins::kTalkingData, "stop");
}

void AppsFlyer::Start(const std::string& key, const std::string& applicationId) {
    CallStatic(plugins::kAppsFlyer, "setKey", {key});
    CallStatic(plugins::kAppsFlyer, "setAppId", {applicationId});
    CallStatic(plugins::kAppsFlyer, "start", {key, kAppsFlyerCallbackObject});
}

void AppsFlyer::Event(const std::string& name, const EventParams* values) {
    engine::NativeArgs args{name};
    if (values) args.emplace_back(ParamsAsObject(*values).Dump());
    CallStatic(plugins::kAppsFlyer, "event", args);
}

void TrackingIO::Start(const std::string& key, const std::string& channel) {
    CallStatic(plugins::kTrackingIO, "start", {key, channel});
}

void TrackingIO::ReportPayment(const std::string& transactionId, const std::string& paymentKind,
                               const std::string& currency, float amount) {
    CallStatic(plugins::kTrackingIO, "payment", {transactionId, paymentKind, currency, double{amount}});
}

void UmengDataTracker::init(const std::string&) {
    engine::RunGuarded([] {
        engine::Native& native = engine::Rt().native();
        native.Call(plugins::kUmeng, "init", {native.Activity(), App().channelID, App().umengKey});
        engine::LogInfo("调用Umeng native代码");
        engine::LogInfo("UmengData Init");
    });
}

void RangersAppLogPlugin::Start(const std::string& appId) {
    CallStatic(plugins::kRangersAppLog, "Init", {appId, "default"});
    CallStatic(plugins::kRangersAppLog, "setEnableLog", {true});
    CallStatic(plugins::kRangersAppLog, "setEnablePlay", {true});
}

void RangersAppLogPlugin::SetUserProperty(const std::string& value, const std::string& key) {
    CallStatic(plugins::kRangersAppLog, "setUserProperty", {value, key});
}

void RangersAppLogPlugin::SetUserUniqueID(const std::string& id) {
    CallStatic(plugins::kRangersAppLog, "setUserUniqueID", {id});
}

void RangersAppLogPlugin::SetLogEvent(const std::string& eventName, const std::string& jsonParams) {
    CallStatic(plugins::kRangersAppLog, "logEvent", {eventName, jsonParams});
}

}  // namespace services
