#include "services/analytics/data_tracking_manager.h"

#include <fmt/format.h>

#include "framework/util/game_utils.h"
#include "services/analytics/kavo_data_tracker.h"
#include "services/analytics/outside_services.h"
#include "services/bridge/device.h"
#include "services/environment.h"

namespace services {
namespace {

using engine::Json;
using engine::LogInfo;
using framework::GameUtils;

constexpr std::string_view kLogMark = "+++++++++++++++++++++";

// An empty text, or an event without a name, is passed over in silence.
void ReadNativeEvent(const std::string& text, const char* errorLabel,
                     const std::function<void(const Json&)>& track) {
    if (text.empty()) return;
    try {
        const Json event = Json::Parse(text);
        if (!event["eventName"].IsNull()) track(event);
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("{} {}", errorLabel, error.what()));
    }
}

}  // namespace

void DataTrackingManager::DoSomething() {
    Instance().PrivateInit();
}

void DataTrackingManager::PrivateInit() {
    framework::AppConfig& app = App();
    Init(app.GetLocalizedConfig().talkingDataKey, app.GetChannelID(), app.appFlyersKey);
    if (!app.RangersAppLogId.empty()) RangersAppLogPlugin::Start(app.RangersAppLogId);
}

void DataTrackingManager::Init(const std::string& talkingDataKey, const std::string& channelID,
                               const std::string& appFlyersKey) {
    if (!talkingDataKey.empty()) TalkingData::Start(talkingDataKey, channelID);
    KavoDataTracker::trackBase("Base_StartGame");
    InitAppsFlyer(appFlyersKey);
    if (!App().umengKey.empty()) {
        LogInfo("Init Umeng DataTracking");
        UmengDataTracker::Instance().init("");
    }
}

void DataTrackingManager::InitAppsFlyer(const std::string& appFlyersKey) {
    if (appFlyersKey.empty()) return;
    _appFlyersKey = appFlyersKey;
    AppsFlyer::Start(appFlyersKey, App().applicationID);
}

void DataTrackingManager::OnFirstFrame() {
    const glm::ivec2 screen = engine::Rt().screenSize();
    trackEvent("EnterGame",
               {{"ScreenWidth", std::to_string(screen.x)}, {"ScreenHeight", std::to_string(screen.y)}});
}

void DataTrackingManager::OnFocus(bool focused) {
    KavoDataTracker::trackBase(focused ? "Base_Reception" : "Base_Backstage");
}

void DataTrackingManager::OnDestroy() {
    TalkingData::Stop();
    LogInfo("onDestroy");
}

void DataTrackingManager::RegisterTracker(DataTracker& dataTracker) {
    for (const auto& [tracker, lifetime] : _dataTrackers) {
        if (lifetime && typeid(*tracker) == typeid(dataTracker)) {
            engine::LogError("Tracker [" + engine::ClassName(typeid(dataTracker)) + "] has been registered!");
            return;
        }
    }
    const auto* object = dynamic_cast<const engine::Object*>(&dataTracker);
    _dataTrackers.push_back({&dataTracker, object ? object : this});
}

void DataTrackingManager::ForEachTracker(const std::function<void(DataTracker&)>& visit) {
    for (const Registration& entry : std::vector(_dataTrackers)) {
        if (entry.lifetime) engine::RunGuarded([&] { visit(*entry.tracker); });
    }
}

void DataTrackingManager::trackEvent(const std::string& eventName) {
    trackEvent(eventName, nullptr, nullptr);
}

void DataTrackingManager::trackEvent(const std::string& eventName, const EventParams& parameters) {
    trackEvent(eventName, &parameters, nullptr);
}

void DataTrackingManager::trackEvent(const std::string& eventName, const EventParams* parameters,
                                     const EventParams* atadInfoParameters) {
    LogInfo(fmt::format("{}trackEvent:{}, jsonParams:{}", kLogMark, eventName,
                        parameters ? GameUtils::DictionaryToJson(*parameters) : ""));
    const std::string label = GameUtils::GetUserLabel();
    ForEachTracker(
        [&](DataTracker& tracker) { tracker.trackEvent(eventName, label, parameters, atadInfoParameters); });
    TalkingData::Event(eventName, label, parameters);
    if (!_appFlyersKey.empty()) AppsFlyer::Event(eventName, parameters);
}

void DataTrackingManager::userSet(const EventParams& parameters) {
    const std::string json = GameUtils::DictionaryToJson(parameters);
    LogInfo(fmt::format("{}userSet, jsonParams:{}", kLogMark, json));
    ForEachTracker([&](DataTracker& tracker) { tracker.userSet(json); });
}

void DataTrackingManager::login() {
    ForEachTracker([](DataTracker& tracker) {
        LogInfo(fmt::format("{}login", kLogMark));
        tracker.login();
    });
}

void DataTrackingManager::trackLevel(const std::string& type, const std::string& level) {
    ForEachTracker([&](DataTracker& tracker) { tracker.trackLevel(type, level); });
}

void DataTrackingManager::trackingIOManualInit() {
    if (!App().trackingIOManualInit) return;
    LogInfo("TrackingIO manual init!");
    TrackingIO::Start(App().trackingIOKey, App().GetChannelID());
}

void DataTrackingManager::trackingLogin() {
    LogInfo("tracking login:" + Mention(GameUtils::GetAccount()));
}

void DataTrackingManager::trackingRegister() {
    LogInfo("tracking Register:" + Mention(GameUtils::GetAccount()));
}

bool DataTrackingManager::OnMessage(std::string_view method, const std::string& text) {
    if (method == "NativeTrackEvent") {
        ReadNativeEvent(text, "JavaTrackEvent Error", [this](const Json& event) { NativeTrackEvent(event); });
    } else if (method == "IOSNativeTrackEvent") {
        ReadNativeEvent(text, "IOSrackEvent Error",
                        [this](const Json& event) { IOSNativeTrackEvent(event); });
    } else {
        return false;
    }
    return true;
}

void DataTrackingManager::NativeTrackEvent(const Json& event) {
    EventParams parameters, advertInfo;
    AddParams(parameters, event["parameters"]);
    AddParams(advertInfo, event["atadInfoParameters"]);
    trackEvent(event["eventName"].ToText(), &parameters, &advertInfo);
}

void DataTrackingManager::IOSNativeTrackEvent(const Json& event) {
    const auto member = [&](const char* key) {
        return event[key].IsNull() ? EventParams() : EventParams{{key, event[key].ToText()}};
    };
    const EventParams parameters = member("position"), advertInfo = member(AtadInfoKey);
    trackEvent(event["eventName"].ToText(), &parameters, &advertInfo);
}

}  // namespace services
