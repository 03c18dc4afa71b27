#include "services/analytics/kavo_data_tracker.h"

#include <fmt/format.h>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "framework/util/game_utils.h"
#include "framework/util/json_text_util.h"
#include "services/analytics/advert_hooks.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

using engine::Json;
using engine::LogInfo;
using engine::Rt;
using framework::GameUtils;
using framework::IGameConfig;
using framework::JsonTextUtil;

constexpr double kTimeOutSeconds = 5;
constexpr const char* defaultAtadInfoParameters[] = {"adsource_index", "adsource_price", "publisher_revenue",
                                                     "adunit_format", "channel"};

std::filesystem::path EventBatchPath() {
    return Rt().dataDir() / KavoDataTracker::kEventBatchFile;
}

std::filesystem::path EventBatchConfigPath() {
    return Rt().dataDir() / KavoDataTracker::kEventBatchConfigFile;
}

LoginData DescribeDevice() {
    engine::Native& native = Rt().native();
    return {.device = "android",
            .deviceModel = native.device().model,
            .operatingSystem = native.device().operatingSystem,
            .version = App().version,
            .deviceIdfa = DeviceUtils::getDeviceIdfa(),
            .internet = native.HasNetwork() ? "ReachableViaLocalAreaNetwork" : "NotReachable",
            .gamePackage = App().identifier,
            .deviceUDID = DeviceUtils::getDeviceUDID(),
            .channel = App().channelID,
            .AndroidID = GamePlugin::GetAndroidID(),
            .IMEI = GamePlugin::GetIMEI(),
            .OAID = GamePlugin::GetOAID()};
}

template <class Record>
Record WithPlayer(Record record) {
    record.playerId = Rt().prefs().GetString(GameUtils::CommonUtils_PlayerID);
    record.userType = Rt().prefs().GetString(GameUtils::CommonUtils_UserType);
    return record;
}

void AddAdvertFields(EventParams& parameters, const EventParams* atadInfoParameters) {
    const std::string* callbackInfo = FindParam(atadInfoParameters, AtadInfoKey);
    if (!callbackInfo || !RemoteSwitch(&IGameConfig::getShowAtadInfoParameters)) return;
    try {
        const Json record = Json::Parse(*callbackInfo);
        const auto copy = [&](const std::string& key) {
            if (!record[key].IsNull()) AddParam(parameters, key, record[key].ToText());
        };
        std::ranges::for_each(defaultAtadInfoParameters, copy);
        std::ranges::for_each(RemoteConfig()->getAtadInfoParameters(), copy);
    } catch (const engine::JsonError& error) {
        engine::LogError(fmt::format("KavoDataTracker Error:{}", error.what()));
    }
}

void AddJVFields(EventParams& parameters, const std::string& eventName) {
    if (eventName != "Uparpu_RewardedVideo_Show" && eventName != "Uparpu_Interstitial_Show") return;
    if (!RemoteSwitch(&IGameConfig::shouldOpenJV)) return;
    try {
        const std::string text = Rt().native().Plugin(plugins::kJV)->Call("getJVParams").AsString();
        if (!text.empty()) AddParams(parameters, Json::Parse(text));
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("KavoDataTracker:JVPlugin Error{}", error.what()));
    }
}

// The file only grows at its end, so the events that were sent are its first bytes.
void DropSentEvents(size_t sentBytes) {
    const auto content = engine::ReadFile(EventBatchPath());
    if (!content) return;
    if (content->size() > sentBytes) {
        engine::ReplaceFile(EventBatchPath(), std::string_view(*content).substr(sentBytes));
    } else {
        engine::RemoveFile(EventBatchPath());
    }
}

}  // namespace

void KavoDataTracker::StartUp() {
    KavoDataTracker& tracker = Instance();
    tracker.InitSeverUrl(App().eventServerUrl);
    tracker.allUserInfo = DescribeDevice();
    DataTrackingManager::Instance().RegisterTracker(tracker);
    tracker.trackBatchTrack(false);
}

void KavoDataTracker::OnFrame() {
    if (IsTrackInit || !RemoteSwitch(&IGameConfig::shouldOpenDataTracker)) return;
    IsTrackInit = true;
    shouldTrack = RemoteConfig()->shouldOpenDataTrackerProbability() >= Rt().random().Value();
    LogInfo(fmt::format("KavoDataTracker: Init=={}", shouldTrack));
    if (!shouldTrack) return;
    CallPlugin(plugins::kJV, "init");
    LogInfo("KavoDataTracker: JVPlugin init");
    track("KavoDataTracker:Init", nullptr, nullptr);
}

void KavoDataTracker::OnFixedStep() {
    if (loginPostponed_) login();
    if (shouldTrack && (timeNextSendSync < Rt().clock().time() || curSize >= poolSize)) trackBatchTrack(true);
}

void KavoDataTracker::OnFocus(bool focused) {
    if (advertHooks->isShowingFullScreenAd()) return;
    LogInfo(focused ? "=======前台=======" : "=======后台=======");
    if (!focused) trackBatchTrack(false);
}

void KavoDataTracker::trackBase(const std::string& eventName, const EventParams* parameters) {
    if (IsInstantiated() && RemoteSwitch(&IGameConfig::shouldOpenDataTrackerBase)) {
        Instance().track(eventName, parameters, nullptr);
    }
}

void KavoDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                 const EventParams* parameters, const EventParams* atadInfoParameters) {
    if (RemoteSwitch(&IGameConfig::shouldOpenDataTracker)) track(eventName, parameters, atadInfoParameters);
}

void KavoDataTracker::track(const std::string& eventName, const EventParams* parameters,
                            const EventParams* atadInfoParameters) {
    if (!shouldTrack) return;
    EventKey key;
    if (dynamicEventKeys && dynamicEventKeys->contains(eventName)) key = dynamicEventKeys->at(eventName);
    if (key.off != 0 || key.id == -1) return;

    EventParams extended = parameters ? *parameters : EventParams();
    AddAdvertFields(extended, atadInfoParameters);
    AddJVFields(extended, eventName);
    const std::string json =
        engine::ToJson(BatchTrackData{key.id != 0 ? std::to_string(key.id) : eventName,
                                      Rt().clock().NowMillis(), ParamsAsObject(extended)});
    ++curSize;
    JsonTextUtil::Add(EventBatchPath(), json);
    LogInfo(fmt::format("KavoDataTracker: eventId:{}, params:{}", eventName, json));
}

void KavoDataTracker::trackBatchTrack(bool isReLogin) {
    timeNextSendSync = Rt().clock().time() + intervalTime;
    // A table from the cache does not end the retries: nothing is uploaded until a log-in has succeeded.
    if (isReLogin && !(dynamicEventKeys && loginSuccess) && MaySendLogin()) login();
    if (loginSuccess && !batchInFlight_) StartRoutine(SendBatch());
}

bool KavoDataTracker::MaySendLogin() const {
    return !lastLoginTime_ || Rt().clock().time() - *lastLoginTime_ >= intervalTime;
}

void KavoDataTracker::login() {
    if (severUrl.empty() || !RemoteSwitch(&IGameConfig::shouldOpenDataTracker)) return;
    // Postponed and not dropped, since it is this report that tells the server who the player is.
    loginPostponed_ = !MaySendLogin();
    if (!loginPostponed_) StartRoutine(SendLogin());
}

engine::Routine KavoDataTracker::SendLogin() {
    lastLoginTime_ = Rt().clock().time();
    const LoginData report = WithPlayer(allUserInfo);
    LogInfo("KavoDataTracker: login" + report.playerId);
    const engine::HttpRequest request = Post("/report/login", engine::ToJson(report));
    const engine::HttpResponse response = co_await engine::Fetch(request);

    TakeAnswer(response, [&](const Json& answer) {
        const auto settings =
            engine::FromJsonValue<ConfigAuthData>(answer, engine::JsonFieldErrors::kKeepDefault);
        loginSuccess = true;
        ApplySettings(settings);
        JsonTextUtil::Replace(EventBatchConfigPath(), {engine::ToJson(settings)});
        LogInfo("KavoDataTracker: loginHandler === " + response.body);
    });
}

engine::Routine KavoDataTracker::SendBatch() {
    curSize = 0;
    const auto pending = engine::ReadFile(EventBatchPath());
    if (!pending) co_return;
    TrackData batch =
        WithPlayer(TrackData{allUserInfo.version, allUserInfo.gamePackage, allUserInfo.deviceUDID});
    if (auto events = JsonTextUtil::ReadTextToArray<BatchTrackData>(EventBatchPath())) {
        batch.batchTrackData = std::move(*events);
    }
    if (batch.batchTrackData.empty()) {
        // An empty file holds nothing to lose; one of only torn lines is kept for a look.
        if (pending->find_first_not_of("\n") == std::string::npos) {
            engine::RemoveFile(EventBatchPath());
        } else {
            engine::SetAside(EventBatchPath());
        }
        co_return;
    }

    const engine::HttpRequest request = Post("/report/batch/event", engine::ToJson(batch));
    TrackData logged = batch;
    logged.deviceUDID = Mention(batch.deviceUDID);
    LogInfo("KavoDataTracker: eventId:batchTrackData, params:" + engine::ToJson(logged));
    batchInFlight_ = true;
    const engine::HttpResponse response = co_await engine::Fetch(request);
    batchInFlight_ = false;

    const bool taken = TakeAnswer(response, [this](const Json& answer) {
        MergeEventKeys(
            engine::FromJsonValue<EventHandlerData>(answer, engine::JsonFieldErrors::kKeepDefault).data);
    });
    if (taken) DropSentEvents(pending->size());
}

engine::HttpRequest KavoDataTracker::Post(const char* path, std::string body) const {
    return {.url = severUrl + path, .body = std::move(body), .timeoutSeconds = kTimeOutSeconds};
}

// False when the request failed, or when what answered was not the event server, such as a hotel's portal.
bool KavoDataTracker::TakeAnswer(const engine::HttpResponse& response,
                                 const std::function<void(const Json&)>& handler) {
    if (!response.ok() || response.status >= 300) {
        LogInfo(response.ok() ? fmt::format("HTTP {}", response.status) : response.error);
        LoadCachedSettings();
        return false;
    }
    if (response.body.empty()) return true;
    try {
        const Json answer = Json::Parse(response.body);
        if (!answer.IsObject()) throw engine::JsonError("the answer is no object");
        handler(answer);
    } catch (const engine::JsonError& error) {
        engine::LogError(fmt::format("KavoDataTracker Net Error {}", error.what()));
        return false;
    }
    LogInfo("KavoDataTracker Receive====" + response.body);
    return true;
}

void KavoDataTracker::LoadCachedSettings() {
    // Once the server has answered in this run, the cache holds nothing newer.
    if (loginSuccess) return;
    const auto cached = JsonTextUtil::ReadTextToArray<ConfigAuthData>(EventBatchConfigPath());
    if (cached && !cached->empty()) ApplySettings(cached->back());
}

void KavoDataTracker::ApplySettings(const ConfigAuthData& settings) {
    if (settings.intervalTime > 0) intervalTime = settings.intervalTime;
    if (settings.poolSize > 0) poolSize = settings.poolSize;
    MergeEventKeys(settings.data);
}

void KavoDataTracker::MergeEventKeys(const EventKeys& keys) {
    if (!keys) return;
    if (!dynamicEventKeys) dynamicEventKeys.emplace();
    for (const EventKey& key : *keys) (*dynamicEventKeys)[key.name] = key;
}

}  // namespace services
