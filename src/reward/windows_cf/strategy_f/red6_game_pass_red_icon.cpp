/*
 * Shows a packet button when an event asks for it, flying it to its resting place. The event, the
 * refresh and the press all go through ShowAnim, and the last two hide the packet.
 */
#include "reward/windows_cf/strategy_f/red6_game_pass_red_icon.h"

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {
namespace {

constexpr float kFlyInSeconds = 0.5f;

}  // namespace

void Red6GamePassRedIcon::AwakeAction() {
    RedPacketModel::AwakeAction();
    RedPacketFEvent::GamePassRedPacketLongStateChange->AddEventHandler(*this, &Red6GamePassRedIcon::ShowAnim);
    bgObj->SetActive(false);
}

void Red6GamePassRedIcon::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    ShowAnim(false);
}

void Red6GamePassRedIcon::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    Red6RequestRedPacketWindow::Open(Red6DividentType::LevelLong);
    ShowAnim(false);
}

void Red6GamePassRedIcon::ShowAnim(bool isShow) {
    if (!mainBtn) return;
    Node& packet = mainBtn->node();
    // A flight still under way must end first, or it would go on moving the button against the new
    // state.
    mainAnim.Kill();
    packet.SetActive(isShow);
    if (!isShow) return;
    packet.SetWorldPosition(Vec2(0));
    mainAnim = tween::MoveWorld(packet, bgObj->worldPosition(), kFlyInSeconds);
}

}  // namespace reward
