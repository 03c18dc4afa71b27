/*
 * Loads the packaged settings, completes them once and answers lookups on them. Load merges the
 * overrides and stores the record; Instance loads it if nobody has, then runs init, which builds
 * the event dictionaries and settles the channel. The event lookups read those dictionaries, so
 * they depend on init having got that far.
 */
#include "framework/config/app_config.h"

#include <algorithm>
#include <span>

#include "engine/io/files.h"
#include "engine/io/native.h"
#include "engine/io/prefs.h"
#include "engine/runtime.h"
#include "framework/util/game_utils.h"
#include "framework/util/platform_hooks.h"
#include "framework/util/text_format.h"

namespace framework {

namespace {

using EventNames = std::map<std::string, std::string>;

// Each row pairs the game's event name with the name sent. The order matters: GetTrackingIOEvent
// searches only the first kSharedEvents rows, which end with "Withdraw", so a row inserted before
// that one pushes it out of the shared part.
constexpr std::pair<std::string_view, std::string_view> kBuiltInEvents[] = {
    {"APP_Active", "APP_Active"},
    {"EnterGame", "APP_Open"},
    {"Uparpu_RewardedVideo_Show", "AD_Show_REWARD"},
    {"Uparpu_Interstitial_Show", "AD_Show_INT"},
    {"Uparpu_Image_Interstitial_Show", "AD_Show_INT_CARD"},
    {"Uparpu_Image_Interstitial_Click", "AD_Click_INT_CARD"},
    {"Uparpu_Banner_Show", "AD_Show_BANNER"},
    {"Uparpu_Banner_Click", "AD_Click_BANNER"},
    {"Uparpu_RewardedVideo_Click", "AD_Click_REWARD"},
    {"Uparpu_Interstitial_Click", "AD_Click_INT"},
    {"Uparpu_Splash_Show", "AD_Show_SPLASH"},
    {"Uparpu_Splash_Click", "AD_Click_SPLASH"},
    {"Uparpu_Native_Show", "AD_Show_NATIVE"},
    {"Uparpu_Native_Click", "AD_Click_NATIVE"},
    {"Withdraw", "Withdraw"},
    {"Level_Start", "Level_Start"},
    {"Level_Finish", "Level_Finish"},
    {"Get_Coin", "Get_Coin"},
};
// The first ones also go to the payment-attribution service.
constexpr size_t kSharedEvents = 15;

// Must keep the order of AdLoadType, because init casts the index found here: "Composite" is at 2
// and becomes AdLoadType::Composite.
constexpr std::string_view kAdLoadTypeNames[] = {"NONE", "Percent", "Composite", "PercentEach"};

engine::PerRun<std::optional<AppConfig>> instance;

EventNames FromPairs(const std::vector<std::string>& flat) {
    EventNames names;
    // A last name without a partner is dropped, and a repeated name keeps its last value: a, x, a,
    // y gives a -> y.
    for (size_t i = 0; i + 1 < flat.size(); i += 2) names[flat[i]] = flat[i + 1];
    return names;
}

// A name that holds the marker passes as it is, less the marker.
std::optional<std::string> Look(const EventNames& names, const std::string& eventName,
                                std::string_view marker = {}) {
    // With the marker "#S#", "Pay#S#" comes back as "Pay" without being in the dictionary.
    if (!marker.empty() && eventName.find(marker) != std::string::npos)
        return ReplaceAll(eventName, marker, "");
    const auto found = names.find(eventName);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

AppConfig& AppConfig::Load(const engine::Json& overrides) {
    const std::optional<std::string> packaged = engine::ReadAssetText("Configs/AppConfig");
    if (!packaged)
        throw engine::StartupError("Configs/AppConfig is missing from " + engine::Rt().assetsDir().string());
    try {
        engine::Json merged = engine::Json::Parse(*packaged);
        // The merge works on whole top-level values: an override of localizedConfigs replaces the
        // entire list, not single rows.
        for (const auto& [key, value] : overrides.members()) merged.Set(key, value);
        auto config = engine::FromJsonValue<AppConfig>(merged);
        // GetLocalizedConfig falls back on the first row, so an empty list has to fail here.
        if (config.localizedConfigs.empty())
            throw engine::JsonError("localizedConfigs needs at least one row");
        // A second Load replaces the record, and the new one is not yet initialised, so the next
        // Instance call runs init again.
        return instance->emplace(std::move(config));
    } catch (const engine::JsonError& error) {
        throw engine::StartupError(std::string("app configuration: ") + error.what());
    }
}

AppConfig& AppConfig::Instance() {
    AppConfig& config = *instance ? **instance : Load(engine::Json::Object());
    // The flag is set before init runs, so a call to Instance from inside it doesn't start it
    // again, and an init that fails isn't repeated.
    if (!std::exchange(config.initialised_, true)) {
        engine::RunGuarded([&] {
            config.init();
            if (config.debug) platformHooks->showDebugTips("Debug模式");
        });
    }
    return config;
}

void AppConfig::init() {
    // An empty name leaves adLoadTypeEnum as it was loaded. An unknown one throws, which skips the
    // rest of init.
    if (!adLoadType.empty()) {
        const auto* known = std::ranges::find(kAdLoadTypeNames, adLoadType);
        if (known == std::end(kAdLoadTypeNames))
            throw std::invalid_argument("Unknown adLoadType " + adLoadType);
        adLoadTypeEnum = static_cast<AdLoadType>(known - kAdLoadTypeNames);
    }
    // An odd count means that a name lacks its partner; init then ends here, before the
    // dictionaries are filled.
    if (trackingIOEvent.size() % 2 != 0) return engine::LogError("热云事件配置长度必须是偶数!");
    trackingIOEventDict = FromPairs(trackingIOEvent);

    // This list is not open to configuration: a filled one is logged as an error and makes the
    // game quit, and its entries give way to the built-in table.
    if (!thinkingdatEvent.empty()) {
        engine::LogError("移除thinkingdatEvent配置");
        engine::Rt().Quit();
    }
    thinkingdatEvent.clear();
    for (const auto& [name, sentAs] : kBuiltInEvents) {
        thinkingdatEvent.emplace_back(name);
        thinkingdatEvent.emplace_back(sentAs);
    }
    thinkingdatEventDict = FromPairs(thinkingdatEvent);

    // An odd count is an error only when there is an adjustKey; otherwise FromPairs just drops the
    // last entry.
    if (!adjustKey.empty() && adjustTrackEvent.size() % 2 != 0)
        return engine::LogError("adjust事件配置有误!");
    adjustTrackEventDict = FromPairs(adjustTrackEvent);
    // More than a log line: the call also stores the channel in the preferences.
    engine::LogInfo("channelID is " + GetChannelID());
    IsShowLog();
}

std::string AppConfig::lang() {
    using enum engine::SystemLanguage;
    const engine::SystemLanguage language = engine::Rt().native().systemLanguage();
    return language == ChineseSimplified || language == ChineseTraditional ? "cn" : "en";
}

const LocalizedConfig& AppConfig::GetLocalizedConfig(std::string_view language) const {
    const auto row = std::ranges::find(localizedConfigs, language, &LocalizedConfig::lang);
    return row == localizedConfigs.end() ? localizedConfigs.at(0) : *row;
}

std::string AppConfig::GetChannelID() {
    // The stored channel wins over the package's, and that over the configured one. If "a" was
    // stored on the first run, a later package with "b" changes channelID to "b", yet "a" is still
    // returned.
    if (std::string packaged = platformHooks->metaData("KVChannelID"); !packaged.empty())
        channelID = packaged;
    std::string channel = engine::Rt().prefs().GetString(CHANNEL_ID_KEY, channelID);
    engine::Rt().prefs().SetString(CHANNEL_ID_KEY, channel);
    return channel;
}

std::optional<std::string> AppConfig::GetThinkingdatEvent(const std::string& eventName) const {
    return Look(thinkingdatEventDict, eventName, "#S#");
}

std::optional<std::string> AppConfig::GetTrackingIOEvent(const std::string& eventName) const {
    // The configured names come first, so they can rename a built-in event. Without an entry of
    // its own, "EnterGame" gives "APP_Open", while "Level_Start", beyond the shared rows, gives
    // none.
    if (auto name = Look(trackingIOEventDict, eventName, "#T#")) return name;
    for (const auto& [name, sentAs] : std::span(kBuiltInEvents).first<kSharedEvents>()) {
        if (name == eventName) return std::string(sentAs);
    }
    return std::nullopt;
}

std::optional<std::string> AppConfig::GetAdjustTrackEvent(const std::string& eventName) const {
    return Look(adjustTrackEventDict, eventName);
}

std::string AppConfig::GetFakeOrRealApplicationID() const {
    return fakeApplicationID.empty() ? identifier : fakeApplicationID;
}

void AppConfig::IsShowLog() const {
    // It is the presence of a KVShow value that counts, not its content, so even "0" turns the log
    // on.
    GameUtils::DebugLogState(debug || !platformHooks->metaData("KVShow").empty());
}

}  // namespace framework
