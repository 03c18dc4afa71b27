/*
 * Takes one packet from closed to opened. Open requests the content, directly or after a video,
 * and RequestPacket counts the packet and then calls back into ShowHaveOpen, which reads the
 * amounts from the stored reply. Declining closes the window and may show an interstitial first.
 * The isOpening flag is shared by all windows of a run, so Open turns a click away while a request
 * from an earlier window is still under way.
 */
#include "reward/windows_cf/strategy_e/red5_red_packet_window.h"

#include <algorithm>
#include <cmath>

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/net/red5_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/advert_pacing.h"
#include "reward/windows_ab/common/shared/late_close.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {
namespace {

constexpr float kPopSeconds = 0.5f, kPopStartScale = 0.5f;
constexpr const char* kDeclinePosition = "red5_normalCloseCPInterval";

// The open request is under way, perhaps from a window that has closed since.
PerRun<bool> isOpening;

// Width and height swing in opposite directions, 1.2 by 0.8 and then 0.8 by 1.2, which looks like
// squeezing. A round takes 1.6 seconds and ends at scale 1, so the next one starts without a jump.
void StartSquashing(Node& button) {
    tween::Sequence(button)
        .Append(tween::Scale(button, Vec2{1.2f, 0.8f}, 0.4f).SetEase(Ease::InBack))
        .Append(tween::Scale(button, Vec2{0.8f, 1.2f}, 0.4f).SetEase(Ease::InBack))
        .Append(tween::Scale(button, Vec2{1.15f, 0.85f}, 0.3f).SetEase(Ease::InBack))
        .Append(tween::Scale(button, Vec2{0.85f, 1.15f}, 0.3f).SetEase(Ease::InBack))
        .Append(tween::Scale(button, 1, 0.2f).SetEase(Ease::OutBack))
        .SetLoops(Tween::kForever);
}

// The packet counts as opened even when its window has gone meanwhile.
void RequestPacket(Callback<> show) {
    *isOpening = true;
    // Both the reply and the error clear the flag. If the error left it set, Open would turn every
    // later click away.
    CGRed5ReceiveRed::SendStaticMsg([show] {
        *isOpening = false;
        // The count stops at the top of its range, because signed overflow is undefined. Raising
        // it from 0 is also what makes the next packet cost a video.
        if (account().totalRedCount < INT32_MAX) ++account().totalRedCount;
        show();
    })->AddErrorAction([] { *isOpening = false; });
}

}  // namespace

void Red5RedPacketWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().waitOpenDesc->SetText("最高<size=160>8.88</size>元");
    ctrl().waitOpenBtn->OnClick(*this, &Red5RedPacketWindow::Open);
    ctrl().waitOpenCloseBtn->OnClick(*this, &Red5RedPacketWindow::Decline);
    ctrl().haveOpenCloseBtn->OnClick(*this, &Red5RedPacketWindow::Close);
    ctrl().haveOpenClose2Btn->OnClick(*this, &Red5RedPacketWindow::Close);
    ctrl().goCashBtn->OnClick(*this, [this] {
        Close();
        UI().OpenUI("Red2WithdrawWindow");
    });
    StartSquashing(ctrl().waitOpenBtn->node());
    ShowWaitOpen();
    HideNativeAdvert();
}

void Red5RedPacketWindow::OnClose() {
    WindowBase::OnClose();
    host().onCloseWaitOpen();
}

void Red5RedPacketWindow::ShowWaitOpen() {
    ctrl().waitOpen->SetActive(true);
    ShowCloseLate(*this, *ctrl().waitOpenCloseBtn);
    ctrl().haveOpen->SetActive(false);
    host().onShowWaitOpen();
}

void Red5RedPacketWindow::Decline() {
    kNormalBtnCount.Add();
    // The count is reset only when an interstitial is really shown. If none can be shown, it is
    // kept and the next decline tries again.
    if (kNormalBtnCount.Reached(settings()->red3_normalCloseCPInterval)) {
        LogInfo(kDeclinePosition);
        if (auto& adverts = ads::AdManager::Instance(); adverts.canShowInterstitialAd()) {
            adverts.ShowInterstitialWithKey({}, kDeclinePosition);
            kNormalBtnCount.Reset();
        }
    }
    Close();
}

void Red5RedPacketWindow::Open() {
    // Choosing to open starts the count of declines over, even when the click is turned away
    // below.
    kNormalBtnCount.Reset();
    // A second video for the same packet would go unpaid.
    if (*isOpening) return;

    const Callback<> show{*this, &Red5RedPacketWindow::ShowHaveOpen};
    if (account().totalRedCount == 0) return RequestPacket(show);
    RedPacketGlobalConfig::ShowRewardAD(
        "OpenRedPacket", [show](const ads::AdInfo&) { RequestPacket(show); }, true, false);
}

void Red5RedPacketWindow::ShowHaveOpen() {
    ctrl().waitOpen->SetActive(false);
    Node& pane = *ctrl().haveOpen;
    // Read before the pane is shrunk, since it is the scale to return to. With a scale of 1 the
    // pane grows from 0.5 to 1, and OutBack carries it slightly past before it settles.
    const float fullScale = pane.scale.x;
    pane.SetActive(true);
    pane.scale = Vec2(kPopStartScale);
    tween::Scale(pane, fullScale, kPopSeconds).SetEase(Ease::OutBack);

    const GCRed5ReceiveRed& reply = *GCRed5ReceiveRed::Instance;
    ctrl().receiveMoney->SetText(FixedNumber(reply.redMoney, 2));
    ctrl().haveMoney->SetText(account().GetCurrentMoney());
    ShowNextCashTips(reply.currentMoney);
}

void Red5RedPacketWindow::ShowNextCashTips(double balance) {
    const auto& tiers = tables().GetCashPage();
    // Takes the first tier in table order that isn't withdrawn yet, even if the balance already
    // covers it.
    const auto next = std::ranges::find_if(
        tiers, [](const auto& tier) { return !account().checkCashIdList(tier.GetId()); });
    ctrl().nextCashTips->node().SetActive(next != tiers.end());
    // Past this point next is dereferenced, which the end of the list doesn't allow.
    if (next == tiers.end()) return;
    // With a balance of 7.5 and a tier of 10 the text gets 2.5; with a balance of 12 it gets 0
    // instead of -2.
    const double missing = std::max(next->cashAmount - balance, 0.0);
    ctrl().nextCashTips->SetText(FormatText("再赚 {0} 元即可提现", RedPacketUtils::GetMoneySHow2(missing)));
}

}  // namespace reward
