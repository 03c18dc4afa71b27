/*
 * Times the adverts and the delayed close button around a window's content. The first data refresh
 * starts a timer that runs with the window's updates; past half a second it shows the banner and
 * native advert that the subclass asks for, and past two seconds it reveals the button. Flags keep
 * these steps from repeating.
 */
#include "reward/windows_cf/strategy_f/red6_window_base.h"

#include "ads/ad_manager.h"

namespace reward {

using ads::AdManager;

namespace {

constexpr float kAdvertDelaySeconds = 0.5f;
constexpr float kDelayButtonSeconds = 2;

}  // namespace

void Red6WindowBase::RefreshData() {
    WindowBase::RefreshData();
    // Every log-in refreshes the open windows again.
    if (std::exchange(isTiming_, true)) return;
    CtrlBase()->AddUpdateAction(WhileAlive(*this, &Red6WindowBase::DelayShow));
}

void Red6WindowBase::OnClose() {
    WindowBase::OnClose();
    // Hides the native advert only if this window asked for it, so closing a window that never
    // showed one leaves the advert of another alone.
    if (std::exchange(isShowingNative, false)) AdManager::Instance().hideNative();
}

void Red6WindowBase::AddFWindowDelayClose(Node& button) {
    delayButton = &button;
    delayButton->SetActive(false);
    isHideingDelayButton = true;
}

void Red6WindowBase::BindCloseButtons(Button& closeBtn, Button& delayCloseBtn, const Action& close) {
    closeBtn.OnClick(*this, close);
    delayCloseBtn.OnClick(*this, close);
    AddFWindowDelayClose(delayCloseBtn.node());
}

void Red6WindowBase::BindCloseButtons(const Red6WindowCtrl& ctrl) {
    BindCloseButtons(*ctrl.closeBtn, *ctrl.delayCloseBtn, [this] { Close(); });
}

void Red6WindowBase::DelayShow() {
    // An advert asked for during the close animation would never be taken down.
    if (IsClosed()) return;
    timer += Rt().clock().delta();
    if (timer > kAdvertDelaySeconds) {
        if (isShowBanner() && !std::exchange(isShowingBanner, true)) AdManager::Instance().showBannerAd();
        if (showNative() && !std::exchange(isShowingNative, true)) {
            AdManager::Instance().showNative(*showNative(), 0, 0, "kavo.cashRedPacket." + className(),
                                             CtrlBase()->ctrlCanvas);
        }
    }
    // AddFWindowDelayClose sets this flag together with delayButton, so a window without a delayed
    // button never reaches the null pointer.
    if (timer > kDelayButtonSeconds && std::exchange(isHideingDelayButton, false))
        delayButton->SetActive(true);
}

}  // namespace reward
