/*
 * Shows one of two panels, chosen by whether the account has a packet waiting. AwakeAction builds
 * the wobble and subscribes to the money and packet events before it calls the base, and from then
 * on those events redraw the balance or swap the panels.
 */
#include "reward/windows_cf/strategy_e/red5_red_packet_icon.h"

#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

constexpr float kWobbleDegrees[] = {-30, 15, -30, 15, -30, 15, -11};
constexpr float kSwingSeconds = 0.05f, kRestSeconds = 1;

}  // namespace

void Red5RedPacketIcon::AwakeAction() {
    getADAnim = tween::Sequence(*this);
    for (const float degrees : kWobbleDegrees)
        getADAnim.Append(tween::Rotate(*getADIcon, degrees, kSwingSeconds));
    // Yoyo plays every second round backwards, so the rest at the end is passed twice in a row,
    // while the 7 swings take 0.35 seconds each way. It is built paused, and RefreshState starts
    // it when a packet waits.
    getADAnim.AppendInterval(kRestSeconds).SetLoops(Tween::kForever, LoopType::Yoyo).Pause();

    GCNewLogin::currMoneyChange->AddEventHandler(*this, &Red5RedPacketIcon::RefreshMoney);
    GlobalRedPacketManager::RedPacketStateChangeEvent->AddEventHandler(*this,
                                                                       &Red5RedPacketIcon::RefreshState);
    GetADObj->SetActive(false);
    getADBtn->OnClick([] { UI().OpenUI("Red5RedPacketWindow"); });
    getCashBtn->OnClick([] { UI().OpenUI("Red2WithdrawWindow"); });
    // Last, because after the log-in it already shows the waiting packet.
    RedPacketModel::AwakeAction();
}

void Red5RedPacketIcon::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshMoney();
    RefreshState();
}

void Red5RedPacketIcon::RefreshMoney() {
    cashNum->SetText(account().GetCurrentMoney() + "元");
}

void Red5RedPacketIcon::RefreshState() {
    const bool isWaiting = account().hadRed;
    GetADObj->SetActive(isWaiting);
    GetCashObj->SetActive(!isWaiting);
    if (isWaiting) getADAnim.Play();
}

void Red5RedPacketIcon::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled icon doesn't stay in the shared list.
    Hooks().timedPacketIcons.Add(node());
}

void Red5RedPacketIcon::OnDisable() {
    Hooks().timedPacketIcons.Remove(node());
}

}  // namespace reward
