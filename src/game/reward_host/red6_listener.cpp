/*
 * Links the reward layer to the game: envelope openings and advert requests go to LocalAdManager,
 * and questions are answered from the configuration row, the crown count and the sound setting.
 * The stored preferences hold two once-only marks and a running count of openings. After an advert
 * the count goes up first, then the comment prompt may appear, and the envelope opens last.
 */
#include "game/reward_host/red6_listener.h"

#include "engine/io/prefs.h"
#include "framework/config/game_config_helper.h"
#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/local_ad_manager.h"
#include "game/sound/sound_manager.h"
#include "reward/core/window_hooks.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/bridge/game_plugin.h"

namespace game {

using framework::GameConfigHelper;

namespace {

constexpr const char* kFirstOpenKey = "First_Red_Open";
constexpr const char* kOpenCountKey = "Red_Times";
constexpr const char* kCommentPromptKey = "First_CommentPrompt";

// True the first time ever that it is asked about the key.
bool IsFirstTime(const char* key) {
    if (Rt().prefs().HasKey(key)) return false;
    // Asking uses the key up, so ask only when everything else already allows the action.
    Rt().prefs().SetInt(key, 1);
    return true;
}

void OpenEnvelope() {
    // Without an envelope panel this does nothing.
    if (auto panel = reward::Hooks().envelopePanel) panel->OpenRedPacket();
}

void OpenEnvelopeAfterAdvert() {
    const int opened = Red6Listener::RedTimeAdd();
    const int promptAt = GameConfigHelper::GetConfig()->openCommentPromptPercent;
    // The once-only test stands last because it writes its mark. With a configured value of 5,
    // openings one to four leave the mark alone and the fifth prompts. Zero or less turns the
    // prompt off.
    if (promptAt > 0 && opened >= promptAt && IsFirstTime(kCommentPromptKey))
        services::GamePlugin::showCommentPrompt();
    OpenEnvelope();
}

}  // namespace

void Red6Listener::onOpen() {
    // The free opening skips RedTimeAdd, so it does not bring the comment prompt nearer.
    if (IsFirstTime(kFirstOpenKey)) return OpenEnvelope();
    LocalAdManager::Instance()->ShowRewardVideo("OpenRed", Action(OpenEnvelopeAfterAdvert), true);
}

void Red6Listener::onInitSuccess(const reward::GCBase* /*account*/) {
    services::DataTrackingManager::Instance().login();
    GameManager::Instance()->ToLoading();
}

bool Red6Listener::ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool needTips) {
    // The callback keeps its own copies of the position and the listener, since it may run after
    // this method has returned.
    return LocalAdManager::Instance()->ShowRewardVideo(
        position, [position, listener](const ads::AdInfo& ad) { listener.onClose(position, &ad); }, needTips);
}

bool Red6Listener::ShowInterstitialAD(const std::string& position, ads::AdShowListener listener) {
    // This callback carries no advert details, so the listener has to accept null.
    return LocalAdManager::Instance()->ShowInterstitialVideo(
        position, [position, listener] { listener.onClose(position, nullptr); });
}

bool Red6Listener::isOpenNativeAD() {
    // Only the first advert entry decides, and an empty list counts as off.
    const auto row = GameConfigHelper::GetConfig();
    return !row->adConfigs.empty() && row->adConfigs.front().enableNative;
}

std::shared_ptr<const reward::RedPacketConfig> Red6Listener::GetRedPacketConfig() {
    const auto row = GameConfigHelper::GetConfig();
    // The pointer aims at the member but shares ownership of the whole row, so the settings stay
    // valid for as long as the caller holds them.
    return {row, &row->redPacketConfig};
}

int Red6Listener::GetPlayerLevel() {
    return GameDataManager::Instance()->Crown();
}

int Red6Listener::GetPlayerPassNum() {
    engine::LogInfo("============可能不是===========");
    return GetPlayerLevel();
}

bool Red6Listener::isGameSoundMute() {
    return !SoundManager::Instance()->IsSoundOn();
}

int Red6Listener::RedTimeAdd() {
    const int count = Rt().prefs().GetCount(kOpenCountKey) + 1;
    Rt().prefs().SetInt(kOpenCountKey, count);
    return count;
}

}  // namespace game
