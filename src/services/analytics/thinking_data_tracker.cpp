#include "services/analytics/thinking_data_tracker.h"

#include <fmt/format.h>

#include "engine/io/native.h"
#include "engine/io/prefs.h"
#include "framework/util/game_utils.h"
#include "services/analytics/advert_hooks.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

using engine::Json;
using engine::LogInfo;
using engine::Rt;
using framework::GameUtils;

constexpr const char* FirstActiveTimeKey = "First_Active_Time";
constexpr const char* FormatFirstActiveTime = "Format_First_Active_Time";
// The events whose own parameters are sent.
constexpr std::string_view parametersKey[] = {"Withdraw", "Level_Start", "Level_Finish", "Get_Coin"};
constexpr double kYuanPerDollar = 7;
constexpr double kFenPerYuan = 100;

struct BaseData {
    std::string first_active_time = Rt().prefs().GetString(FirstActiveTimeKey);
    std::string format_first_active_time = Rt().prefs().GetString(FormatFirstActiveTime);
    std::string userType = Rt().prefs().GetString(GameUtils::CommonUtils_UserType);
    std::string subUserType = Rt().prefs().GetString(GameUtils::CommonUtils_SubUserType);
    std::string appcode = App().thinkingdataAppcode;
    JSON_FIELDS(first_active_time, format_first_active_time, userType, subUserType, appcode)
};

// The members of the advert network's record that are passed on.
struct ATCallbackInfo {
    int network_firm_id = 0;
    int adsource_index = 0;
    double adsource_price = 0;
    int adsource_isheaderbidding = 0;
    std::optional<std::string> id;
    double publisher_revenue = 0;
    std::optional<std::string> currency, precision, network_placement_id;
    JSON_FIELDS(network_firm_id, adsource_index, adsource_price, adsource_isheaderbidding, id,
                publisher_revenue, currency, precision, network_placement_id)
};

struct Shushu : ATCallbackInfo, BaseData {
    std::string packagename, topon_appid;

    void VisitJson(engine::JsonFields& field) {
        ATCallbackInfo::VisitJson(field);
        ENGINE_EACH_FIELD(field, packagename, topon_appid)
        BaseData::VisitJson(field);
    }
};

std::string RevenueText(const std::string& callbackInfo) {
    auto record = engine::FromJson<std::optional<ATCallbackInfo>>(callbackInfo);
    if (!record) return {};
    const auto appId = advertHooks->storedAppId();
    if (!appId) throw std::runtime_error("no advert configuration is stored");

    const double revenue = record->publisher_revenue * (record->currency == "USD" ? kYuanPerDollar : 1);
    LogInfo(fmt::format("ThinkingDataTracker: currency=={}=={}", record->currency.value_or(""), revenue));
    record->publisher_revenue = revenue * kFenPerYuan;
    return engine::ToJson(Shushu{*record, {}, App().identifier, *appId});
}

std::string OwnParametersText(const EventParams& parameters) {
    Json record = engine::ToJsonValue(BaseData());
    if (const std::string* amount = FindParam(&parameters, "withdrawalAmount")) {
        const Json number = Json::TryParse(*amount).value_or(Json());
        if (!number.IsNumber()) {
            engine::LogError("=======withdrawalAmount========Error");
            return {};
        }
        record.Set("withdrawalAmount", number.AsDouble()).Set("withdrawalAmountString", *amount);
    } else {
        for (const auto& [key, value] : parameters) record.Set(key, value);
    }
    return record.Dump();
}

std::string ParameterText(const std::string& eventName, const EventParams* parameters,
                          const EventParams* atadInfoParameters) {
    if (const std::string* info = FindParam(atadInfoParameters, AtadInfoKey)) return RevenueText(*info);
    if (parameters && std::ranges::count(parametersKey, eventName) > 0) return OwnParametersText(*parameters);
    return engine::ToJson(BaseData());
}

void StampFirstActivity() {
    engine::Prefs& prefs = Rt().prefs();
    if (prefs.HasKey(FirstActiveTimeKey)) return;
    const std::string now = LocalTimeText(Rt().clock().NowMillis());
    prefs.SetString(FirstActiveTimeKey, now);
    prefs.SetString(FormatFirstActiveTime, now);
}

}  // namespace

void ThinkingDataTracker::StartUp() {
    if (App().thinkingdataKey.empty()) return;
    DataTrackingManager& hub = DataTrackingManager::Instance();
    hub.RegisterTracker(Instance());
    engine::RunGuarded([] { Instance().init(""); });

    if (Rt().prefs().HasKey(GameUtils::CommonUtils_APPACTIVE)) return;
    LogInfo("ThinkingData AppActive");
    hub.trackEvent("APP_Active");
    Rt().prefs().SetInt(GameUtils::CommonUtils_APPACTIVE, 1);
}

void ThinkingDataTracker::init(const std::string&) {
    LogInfo("ThinkingData Init Start");
    engine::Native& native = Rt().native();
    const std::string userId = App().thinkingdataAppcode + "@" + GamePlugin::GetAndroidID();
    native.Call(plugins::kThinkingData, "init",
                {native.Activity(), App().thinkingdataKey, App().thinkingdataUrl, userId});
    LogInfo("ThinkingData Init");
}

void ThinkingDataTracker::trackEvent(const std::string& eventName, const std::string&,
                                     const EventParams* parameters, const EventParams* atadInfoParameters) {
    if (const auto config = RemoteConfig(); config && !config->shouldOpenThinkingDataTracker()) return;
    StampFirstActivity();
    try {
        const std::string name = App().GetThinkingdatEvent(eventName).value_or("");
        if (name.empty()) return;
        Rt().native().Call(plugins::kThinkingData, "track",
                           {name, ParameterText(eventName, parameters, atadInfoParameters)});
        LogInfo("ThinkingData track:" + name);
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("ThinkingData Error:{}", error.what()));
    }
}

void ThinkingDataTracker::userSet(const std::string& parameters) {
    Rt().native().Call(plugins::kThinkingData, "userSet", {parameters});
    LogInfo("ThinkingData UserSet");
}

}  // namespace services
