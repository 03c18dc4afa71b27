/*
 * Shows the tickets a packet paid and counts the receipt to pace an image advert. Closing starts a
 * chain of money flight, piggy bank flight and follow-up, each begun from the callback of the one
 * before. The chain carries a copy of the packet's kind, since it runs on after the window has
 * closed.
 */
#include "reward/windows_cf/strategy_f/red6_receive_red_packet_window.h"

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/net/red6_messages.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_point.h"
#include "reward/windows_ab/common/shared/advert_pacing.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_f/red6_ad_help_window.h"
#include "reward/windows_cf/strategy_f/red6_daka_window.h"
#include "reward/windows_cf/strategy_f/red6_wheel_window.h"

namespace reward {
namespace {

constexpr PacingCounter kOpenRedPacketWindowNum("Red6OpenRedPacketWindowNum");

void CountReceipt() {
    kOpenRedPacketWindowNum.Add();
    // With an interval of 3, counts of 3 and 6 go on to the advert, while 4 and 5 stop here.
    if (!kOpenRedPacketWindowNum.IsMultipleOf(settings()->red6_getPacketImageCPInterval)) return;

    tween::DelayRegardless(settings()->red6_getPacketImageCPDelay, [] {
        LogInfo("展示获得红包插屏图片");
        auto& adverts = ads::AdManager::Instance();
        if (adverts.canShowImageInterstitialAd())
            adverts.ShowImageInterstitialWithKey({}, "Red6GetRedPacket");
    }).IgnoreTimeScale();
}

// The order matters. The level event is sent in any case, but a due cash guide then returns early,
// so neither the wheel nor the help window opens over it. The help flag stays set in that case and
// is cleared only when it is read here, which opens the help once.
void FollowUp(Red6DividentType kind) {
    if (kind == Red6DividentType::Level) RedPacketFEvent::GamePassRedPacketOver->BroadCastEvent();
    if (controller().haveCanCashListState == GlobalRedPacketManager::kGuideDue)
        return controller().ShowGuideCashTipsWindow();
    if (kind == Red6DividentType::Wheel) UI().OpenUI<Red6WheelWindow>();
    if (std::exchange(GCRed6RequestRed::Instance->isShowHelpWindow, false)) UI().OpenUI<Red6ADHelpWindow>();
}

void ShowAddTicket(Red6DividentType kind) {
    RedPacketRedMoveManager::Instance().AddMoney(
        [kind] { RedPacketRedMoveManager::Instance().AddPiggyBank([kind] { FollowUp(kind); }); }, true);
}

}  // namespace

void Red6ReceiveRedPacketWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    CountReceipt();
    HideNativeAdvert();

    ctrl().rewardDesc->SetText("红包券x" + std::to_string(params().TicketNum));
    const Red6DividentType kind = params().dividentType;
    if (kind == Red6DividentType::Task || kind == Red6DividentType::Achieve) {
        // The claimed task no longer waits, so the red point drops by one, from 3 to 2 for
        // example.
        const int waiting = Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::AllTask);
        Red2RedPoint::BroadRedPointEvent(Red2RedPointType::AllTask, waiting - 1);
    }
}

void Red6ReceiveRedPacketWindow::OnClose() {
    WindowBase::OnClose();
    const Red6DividentType kind = params().dividentType;
    // The check-in window would hide the flight, which therefore waits for it.
    WindowBase* checkIn = kind == Red6DividentType::Daka ? UI().OpenUI<Red6DakaWindow>() : nullptr;
    // If no check-in window came back, there is nothing to wait for and the flight starts at once.
    if (checkIn) return checkIn->AddCloseAction([kind] { ShowAddTicket(kind); });
    ShowAddTicket(kind);
}

}  // namespace reward
