/*
 * Fetches the game configuration, picks one row for this user and tells the listeners. StartLoad
 * runs two stages: the first accepts the remote document or the local one, so that the game can go
 * on, and the second repeats until the remote one has arrived. Both go through loadConfig and
 * ParseConfig, which leave their result in config and in the two loaded flags.
 */
#include "framework/config/config_manager.h"

#include "engine/io/http.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config_helper.h"
#include "framework/singletons/main_thread_dispatcher.h"
#include "framework/util/game_utils.h"
#include "framework/util/text_format.h"

namespace framework {

using engine::LogError, engine::LogInfo, engine::Routine;

namespace {

constexpr double kFirstRetrySeconds = 5, kRemoteRetrySeconds = 1;

// None, with the reason in `error`, for a text that doesn't parse or has no rows.
std::optional<GameConfigGroup> ReadDocument(const std::string& text, std::string& error) {
    try {
        // A field that doesn't fit keeps its default instead of spoiling the whole document.
        auto group = engine::FromJson<GameConfigGroup>(text, engine::JsonFieldErrors::kKeepDefault);
        if (!group.configs.empty()) return group;
        error = "the configuration has no rows";
    } catch (const engine::JsonError& problem) {
        error = problem.what();
    }
    return std::nullopt;
}

}  // namespace

const GameConfig& GameConfigGroup::GetConfigByLabel(const std::string& label) const {
    for (const GameConfig& row : configs) {
        if (row.getUserLabel() == label) return row;
    }
    // No row has the label, so one is drawn by weight. With ratios 30 and 70, a draw of 29 takes
    // the first row and 30 the second. With ratios 20 and 30, a draw of 60 passes both and ends at
    // the first row.
    const int draw = engine::Rt().random().Range(0, 100);
    int64_t sum = 0;
    for (const GameConfig& row : configs) {
        sum += row.getLabelRatio();
        if (draw < sum) return row;
    }
    return configs.at(0);
}

void ConfigManager::Init(engine::Component& runner, std::string urlTemplate, ConfigListener onConfigLoaded,
                         engine::Action onConfigFailed, std::shared_ptr<ThirdPartyConfigLoader> loader,
                         ConfigListener onRemoteConfigLoaded) {
    // Made now, on the main thread, before any other thread can post to it.
    MainThreadDispatcher::Instance();
    remoteURL = std::move(urlTemplate);
    _configLoader = std::move(loader);
    // Listeners are added to those of earlier calls, and before the routine starts, so they can't
    // miss its announcements.
    if (onConfigLoaded) OnConfigLoadedEvent.push_back(std::move(onConfigLoaded));
    if (onConfigFailed) onConfigFailedEvent.push_back(std::move(onConfigFailed));
    if (onRemoteConfigLoaded) onRemoteConfigLoadedEvent.push_back(std::move(onRemoteConfigLoaded));
    runner.StartRoutine(StartLoad());
}

Routine ConfigManager::StartLoad() {
    LogInfo("Start Load Config!");
    while (!configLoaded) {
        co_await loadConfig(true);
        if (!configLoaded) co_await engine::Seconds(kFirstRetrySeconds);
    }
    LogInfo("Config Loaded!");
    // Announced before the remote stage, which may go on for as long as the network is away.
    Announce(OnConfigLoadedEvent, *GameConfigHelper::onConfigLoadedEvent);

    // Skipped when the first stage already got the remote document; both announcements then carry
    // the same row.
    if (!remoteLoaded) {
        LogInfo("Start Load Remote Config!");
        while (!remoteLoaded) {
            co_await loadConfig(false);
            if (!remoteLoaded) co_await engine::Seconds(kRemoteRetrySeconds);
        }
        LogInfo("Remote Config Loaded!");
    }
    GameConfigHelper::SetGameConfig(config);
    Announce(onRemoteConfigLoadedEvent, *GameConfigHelper::onRemoteConfigLoadedEvent);
}

Routine ConfigManager::loadConfig(bool readLocal) {
    const std::string readLocalText = readLocal ? "True" : "False";
    LogInfo("Load Config. ReadLocal=" + readLocalText);
    engine::HttpRequest request;
    // Built anew for each try, so the time in the address is current.
    request.url = FormatText(remoteURL, AppConfig::Instance().version, GameUtils::CurrentTimeMillis());
    LogInfo("config url:" + request.url);
    const engine::HttpResponse response = co_await engine::Fetch(request);

    std::string text = response.body, error = response.error;
    std::optional<GameConfigGroup> group = response.ok() ? ReadDocument(text, error) : std::nullopt;
    // Set before the local fallback, so a local document never counts as remote.
    remoteLoaded = group.has_value();
    if (!group) {
        LogInfo("error:" + error);
        LogError(error + ", readLocal:" + readLocalText);
    }
    // Only the first stage falls back. When a later try fails, the row already in use stays.
    if (!group && readLocal) {
        text = GameConfigHelper::GetLocalAdConfigJson();
        group = ReadDocument(text, error);
        if (group) {
            LogInfo("use local gameconfig!");
        } else {
            LogError("load config fail!" + error);
            // Walks a copy, so a listener may add others, and guards each call, so one failure
            // doesn't silence the rest. This happens again on each failed try of the first stage.
            for (const engine::Action& listener : std::vector(onConfigFailedEvent))
                engine::RunGuarded(listener);
        }
    }
    if (group) {
        // Only its length: the text holds the advert keys.
        LogInfo("config length:" + std::to_string(text.size()));
        // Set before the row is chosen, which is fine only because StartLoad waits for this whole
        // routine before it reads config.
        configLoaded = true;
        co_await ParseConfig(text, *group);
    }
    co_await engine::NextFrame();
}

// The parameters are taken by value because the routine may be suspended while the loader works,
// and its copies must outlive that.
Routine ConfigManager::ParseConfig(std::string text, GameConfigGroup group) {
    if (_configLoader && group.enableConfigLoader) {
        LogInfo("Start load config from thirdparty config loader!");
        co_await _configLoader->loadConfig(text, group.configLoaderTimeout);
        const std::string outside = _configLoader->getConfig();
        LogInfo("Config load from thirdparty config loader:" + std::to_string(outside.size()) + " bytes");
        std::string error;
        // The loader's document counts only if it parses and has rows; otherwise the fetched group
        // stays in use.
        if (auto replacement = ReadDocument(outside, error)) {
            group = std::move(*replacement);
        } else {
            LogError(error);
        }
    }
    const std::string label = GameUtils::GetUserLabel();
    LogInfo("UserLabel:" + label);
    // A new object each time, so whoever holds the earlier row keeps it unchanged.
    config = std::make_shared<GameConfig>(group.GetConfigByLabel(label));
    // Stores the label of the chosen row, which may have been drawn and so differ from the label
    // asked for.
    engine::Rt().prefs().SetString(GameUtils::kUserLabelKey, config->userLabel);
    LogInfo("UserLabel:" + config->userLabel);
}

// The shared list is read only after the own listeners have run, because they add to it.
void ConfigManager::Announce(std::vector<ConfigListener> own,
                             const std::vector<ConfigListener>& shared) const {
    // One guard covers the whole announcement, so a listener that throws ends it for those after
    // it. The captured row stays the same for all, even if config is replaced meanwhile.
    engine::RunGuarded([&, row = config] {
        for (const ConfigListener& listener : own) listener(row);
        for (const ConfigListener& listener : std::vector(shared)) listener(row);
    });
}

}  // namespace framework
