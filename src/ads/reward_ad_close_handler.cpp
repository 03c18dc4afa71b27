/*
 * Counts closed reward adverts in the stored preferences and turns the counts into analytics
 * events. DoSomething decides whether the handler works at all and subscribes Init, which supplies
 * the configuration that CloseHandler needs. CloseHandler keeps a fixed order: count the advert,
 * report the registration, start attribution if its rule holds, then check the conversion rules.
 * Flags in the preferences keep the registration and the rule events from being sent again in a
 * later run.
 */
#include "ads/reward_ad_close_handler.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/io/prefs.h"
#include "framework/config/game_config_helper.h"
#include "framework/util/eval_utils.h"
#include "framework/util/game_utils.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/analytics/outside_services.h"
#include "services/bridge/game_plugin.h"
#include "services/environment.h"

namespace ads {

using engine::LogInfo, engine::Rt;
using framework::EvalUtils, framework::GameUtils, framework::TrackIoConfig;
using services::App, services::DataTrackingManager;

namespace {

constexpr const char* kContributionKey = "contribution";
constexpr const char* kTimesKey = GameUtils::CommonUtils_OpenRewardAdTimes;
constexpr const char* kConditionTimesKey = "AdConditionTimes";
constexpr const char* kRegisteredKey = "TrackingRegister";
constexpr double kMinutesPerHour = 60, kMinutesPerDay = 24 * 60;

engine::Prefs& Prefs() {
    return Rt().prefs();
}

// A snapshot: the members are read when the object is made and do not follow later writes, so code
// that needs the new values makes a new one.
struct Counters {
    int times = Prefs().GetCount(kTimesKey);
    double contribution = Prefs().GetFloat(kContributionKey);
    int conditionTimes = Prefs().GetCount(kConditionTimesKey);
    // Since the registration.
    double minutes =
        (Rt().clock().NowMillis() / 1000.0 - Prefs().GetInt(GameUtils::CommonUtils_TrackIOFirstTime)) / 60;

    std::string Text() const {
        return fmt::format(
            "CheckReYunRewardTenTrack "
            "RewardShowCount{}====Contribution===={}========AdConditionTimes=========={}",
            times, contribution, conditionTimes);
    }
};

void ShowTips(const std::string& tips) {
    services::GamePlugin::ShowTips(tips);
    LogInfo(tips);
}

// Keeps the first time ever stored, since the minutes in Counters are measured from it. Later
// calls change nothing.
void RecordRegistrationTime() {
    if (Prefs().HasKey(GameUtils::CommonUtils_TrackIOFirstTime)) return;
    const int64_t now = Rt().clock().NowMillis();
    Prefs().SetInt(GameUtils::CommonUtils_TrackIOFirstTime, static_cast<int>(now / 1000));
    LogInfo("添加注冊時間" + services::LocalTimeText(now));
}

bool IsAttributionStarted() {
    return Prefs().GetInt(GameUtils::CommonUtils_TRACKIO) == 1;
}

// The stored flag outlasts the run: CloseHandler then skips the start rule, and DoSomething starts
// attribution again at the next launch.
void StartAttribution() {
    if (App().trackingIOManualInit) {
        DataTrackingManager::Instance().trackingIOManualInit();
    } else {
        services::TrackingIO::Start(App().trackingIOKey, App().GetChannelID());
    }
    Prefs().SetInt(GameUtils::CommonUtils_TRACKIO, 1);
}

// Numbered from 1: the first "trackIo" rule gets "RVEventrackIo1" and the first legacy rule
// "RVEven1".
std::string RuleFlag(std::string_view listKey, size_t index) {
    return fmt::format("RVEven{}{}", listKey, index + 1);
}

// Sends a rule's event once, when the rule is first found to hold. Flags go by position in the
// list, not by the rule's text, so a rule put in the place of one that has fired counts as fired
// too.
void CheckRules(const std::vector<std::string>& rules, const std::vector<std::string>& events,
                std::string_view listKey, const Counters& now) {
    const EvalUtils::Values variables{{"times", now.times},
                                      {"contribution", now.contribution},
                                      {"conditionTimes", now.conditionTimes},
                                      {"timesLimit", now.minutes}};
    for (size_t i = 0; i < rules.size(); ++i) {
        if (rules[i].empty() || !EvalUtils::EvalExpression2(rules[i], variables)) continue;
        const std::string flag = RuleFlag(listKey, i);
        if (Prefs().GetInt(flag) != 0) continue;
        // Left unflagged, so that it still fires once a later configuration names its event.
        if (i >= events.size() || events[i].empty()) {
            engine::LogError("The conversion rule " + flag + " has no event name");
            continue;
        }
        Prefs().SetInt(flag, 1);
        DataTrackingManager::Instance().trackEvent(events[i]);
    }
}

void CheckRVTrack(const TrackIoConfig& config, const Counters& now) {
    LogInfo(fmt::format("{}====TotalMinutes==={}", now.Text(), now.minutes));
    CheckRules(config.TrackIOEval, config.TrackIOEvents, "trackIo", now);
    CheckRules(config.ShuShuEval, config.ShuShuEvents, "shushu", now);
}

// The legacy rules only set their flags, and only on the first day.
void OldCheckRVTrack(const std::vector<std::string>& rules, const Counters& now) {
    if (rules.empty()) return;
    // Whole days, cut off: 1439 minutes give 0 and the rules run, 1440 give 1 and they do not.
    if (const int days = static_cast<int>(now.minutes / kMinutesPerDay); days >= 1)
        return LogInfo("CheckReYunRewardTenTrack RegisterTime" + std::to_string(days));

    // Each of the first three rules knows only the variable of its position. From the fourth on a
    // rule gets the empty set: index 5 becomes min(5, 3) = 3.
    const std::vector<EvalUtils::Values> byPosition{{{"times", now.times}},
                                                    {{"contribution", now.contribution}},
                                                    {{"conditionTimes", now.conditionTimes}},
                                                    {}};
    for (size_t i = 0; i < rules.size(); ++i) {
        if (EvalUtils::EvalExpression2(rules[i], byPosition[std::min(i, byPosition.size() - 1)]))
            Prefs().SetInt(RuleFlag("", i), 1);
    }
    LogInfo(now.Text());
}

}  // namespace

void RewardAdCloseHandler::DoSomething() {
    isInit = !App().trackingIOKey.empty();
    if (!isInit) return;
    const auto init = engine::WhileAlive(*this, &RewardAdCloseHandler::Init);
    // Init may run for both events; the later configuration replaces the earlier one.
    framework::GameConfigHelper::SetonRemoteConfigLoadedEvent(init);
    framework::GameConfigHelper::SetonConfigLoadedEvent(init);
    RecordRegistrationTime();
    // A start rule that has held once holds for every later run.
    if (!App().trackingIOManualInit || IsAttributionStarted()) StartAttribution();
}

void RewardAdCloseHandler::Init(std::shared_ptr<const framework::IGameConfig> config) {
    if (config->shouldOpenNativeTips()) ShowTips("提示开启");
    RecordRegistrationTime();
    // Moved last, since the check above still reads `config`, which must not be null.
    gameConfig = std::move(config);
}

void RewardAdCloseHandler::CloseHandler(const AdInfo* adInfo) {
    if (!isInit) return;
    if (!gameConfig) return ShowTips("GameConfig Error Null");

    // Counted first, so that the thresholds below include this advert. A close without a revenue
    // record counts nothing but still has the rules checked.
    if (adInfo) Count(*adInfo);
    ReportRegistration();
    if (!IsAttributionStarted() && StartRuleHolds(adInfo ? adInfo->ecpm : 0)) StartAttribution();

    const auto& rules = gameConfig->getTrackIoConfig();
    if (!rules || !IsAttributionStarted()) return;
    const Counters now;
    CheckRVTrack(*rules, now);
    OldCheckRVTrack(rules->RV10Eval, now);
}

// With 9 closes and a contribution of 0.5 stored, an advert priced 0.25 leaves 10 and 0.75. The
// condition count grows only when rules exist and the ecpm reaches RV10Ecpm, the limit itself
// included.
void RewardAdCloseHandler::Count(const AdInfo& adInfo) const {
    const Counters before;
    Prefs().SetFloat(kContributionKey, static_cast<float>(before.contribution + adInfo.price));
    Prefs().SetInt(kTimesKey, before.times + 1);
    const auto& rules = gameConfig->getTrackIoConfig();
    if (rules && adInfo.ecpm >= rules->RV10Ecpm)
        Prefs().SetInt(kConditionTimesKey, before.conditionTimes + 1);
    LogInfo(Counters().Text());
}

// With a limit of 10, nine counted closes are too few and the tenth reports. The stored flag stops
// every later close here.
void RewardAdCloseHandler::ReportRegistration() const {
    if (Prefs().GetCount(kTimesKey) < gameConfig->getOpenRedTimes() || Prefs().GetInt(kRegisteredKey) != 0)
        return;
    Prefs().SetInt(kRegisteredKey, 1);
    if (App().debug) ShowTips("===TrackingRegister====");
    DataTrackingManager::Instance().trackingRegister();
}

// Without an expression the number of counted closes decides. With one, `hour` is the whole hours
// since registration, so 119 minutes give 1.
bool RewardAdCloseHandler::StartRuleHolds(double ecpm) const {
    const Counters now;
    const auto& rules = gameConfig->getTrackIoConfig();
    if (!rules || rules->trackIOInitEval.empty()) return now.times >= gameConfig->getTrackIOInit();
    return EvalUtils::EvalExpression2(rules->trackIOInitEval,
                                      {{"ecpm", ecpm},
                                       {"hour", static_cast<int>(now.minutes / kMinutesPerHour)},
                                       {"contribution", now.contribution}});
}

}  // namespace ads
