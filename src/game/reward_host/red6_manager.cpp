/*
 * Brings the reward layer up and limits how often passes are reported to it. Waking sets the texts
 * and subscribes to the end of a red packet; Init then creates the listener, configures the layer
 * and starts the login. After that shouldHasRed is the gate: CopyRedBubble closes it with each
 * report, and WaitCheckRed opens it again after checkRedTime seconds.
 */
#include "game/reward_host/red6_manager.h"

#include "ads/ad_manager.h"
#include "framework/config/game_config_helper.h"
#include "game/game_manager.h"
#include "game/reward_host/red6_listener.h"
#include "game/reward_host/red_packet_desc.h"
#include "reward/core/core.h"
#include "reward/core/services/image_manager.h"
#include "reward/core/window_hooks.h"

namespace game {

namespace {

void AdClose() {
    engine::LogInfo("===AdClose===");
}

}  // namespace

using reward::CGBase, reward::controller;

void Red6Manager::AwakeValidly() {
    Rt().SetTargetFrameRate(GameManager::kFramesPerSecond);
    InitRedPacketDesc();
    reward::RedPacketFEvent::GamePassRedPacketOver->AddEventHandler(*this, &Red6Manager::WaitCheckRed);
}

void Red6Manager::OnFirstFrame() {
    ads::AdManager::Instance().SetRewardCloseAction(AdClose);
    ads::AdManager::Instance().SetInterstitialCloseAction(AdClose);
}

void Red6Manager::Init() {
    if (isInit) return;
    isInit = true;
    const auto row = framework::GameConfigHelper::GetConfig();
    // Both values stay as the first row had them. ShowRed goes by isLoad instead, which a later
    // row can still set.
    _isShowShow = row->redPacketConfig.isOpenRedEnvelope;
    checkRedTime = row->popInterval;

    _redPacketListener = std::make_shared<Red6Listener>();
    reward::GlobalRedPacketManager::Init();
    // The listener has to exist by now, because this call hands it over.
    InitRedPacket();
    GameManager::Instance()->Login(false);
}

void Red6Manager::InitRedPacket() {
    reward::RedPacketGlobalConfig::InitConfig(_redPacketListener);
}

void Red6Manager::Init(const framework::GameConfig& config) {
    // A row with rewards off leaves isLoad false, so a later row with rewards on can still load
    // the pictures.
    if (isLoad || !config.redPacketConfig.isOpenRedEnvelope) return;
    isLoad = true;
    reward::RedPacketImageManager::Instance().AddPropsSprite(setSprites());
}

std::vector<Sprite> Red6Manager::setSprites() {
    return {Sprite::Load("Game/coins"), Sprite::Load("Game/hammer"), Sprite::Load("Game/swap"),
            Sprite::Load("Game/block")};
}

void Red6Manager::ShowRed() const {
    if (isLoad) controller().Show();
}

void Red6Manager::SetRedPos(Vec2 worldPosition) {
    if (auto panel = reward::Hooks().envelopePanel) panel->SetRedPos(worldPosition);
}

void Red6Manager::CopyRedBubble() {
    // The login is checked before the gate closes. Otherwise a shot before login would use up the
    // report without sending a request, and nothing would open the gate again.
    if (!shouldHasRed || !_isShowShow || !controller().isLoginSuccess) return;
    // Closed before sending, so that shots settling during the request add no second report.
    shouldHasRed = false;
    // A failed request opens no offer, so nothing else would arm the report again.
    controller().SendGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel(),
                              {*this, &Red6Manager::WaitCheckRed});
}

void Red6Manager::WaitCheckRed() {
    StartRoutine(SyncCheckRed());
}

Routine Red6Manager::SyncCheckRed() {
    co_await Seconds(checkRedTime);
    // When several waits overlap, the first to finish opens the gate.
    shouldHasRed = true;
}

}  // namespace game
