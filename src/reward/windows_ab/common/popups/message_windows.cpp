/*
 * Fills simple message windows from their parameters and runs the caller's action around closing.
 * The windows differ in when that action runs: Red2TipsWindow runs it from OnClose,
 * Red2OtherRewardWindow before closing and Red2FirstRewardWindow after it. Red2GetADRewardWindow
 * has no action and closes on a timer.
 */
#include "reward/windows_ab/common/popups/message_windows.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {
namespace {

constexpr float kThanksSeconds = 2;

}  // namespace

void NoticeCtrl::Show(const Red2TipsWindowParameterBase& notice) {
    tipsText->SetText(notice.desc);
    if (!notice.btnDesc.empty()) confirmText->SetText(notice.btnDesc);
}

void Red2TipsWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    // A copy of its own, which Dismiss can empty without touching the parameters.
    closeAction = params().closeAction;
    ctrl().Show(params());
    ctrl().confirmBtn->OnClick(*this, &Red2TipsWindow::Close);
    ctrl().closeBtn->OnClick(*this, &Red2TipsWindow::Dismiss);
}

void Red2TipsWindow::OnClose() {
    WindowBase::OnClose();
    // Taken out of the field before it is called, so it runs once at most, even if it leads back
    // here.
    if (const Action action = std::exchange(closeAction, {})) action();
}

// The close mark must not run the action: for some notices that action quits the game.
void Red2TipsWindow::Dismiss() {
    closeAction = {};
    Close();
}

void Red2OtherRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().contentDesc->SetText(params().contentDesc);
    ctrl().confirmDesc->SetText(params().confirmDesc);
    ctrl().confirmBtn->OnClick(*this, &Red2OtherRewardWindow::Confirm);
}

void Red2OtherRewardWindow::Confirm() {
    if (params().confirmAction) params().confirmAction();
    Close();
}

void Red2FirstRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    ctrl().contentDesc->SetText(params().desc);
    ctrl().confirmDesc->SetText(params().btnDesc);
    ctrl().confirmBtn->OnClick(*this, &Red2FirstRewardWindow::Confirm);
}

// Closes first, so that whatever the action opens comes after this window. A given action replaces
// the default call to OnGamePassClick.
void Red2FirstRewardWindow::Confirm() {
    Close();
    if (params().closeAction) return params().closeAction();
    RedPacketGlobalConfig::OnGamePassClick();
}

void Red2GetADRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().desc->SetText(params().contentDesc);
    ctrl().rewardIcon->sprite = params().bounusType == kGoldBonusType ? ctrl().goldSprite : ctrl().redSprite;
    ctrl().tips->SetText(IsStrategy("D") ? "<size=46>获得3倍奖励</size>" : "<size=32>看视频辛苦啦</size>");
    // Runs on unscaled time, so the window also closes while the game's time is stopped.
    tween::Delay(*this, kThanksSeconds, [this] { Close(); }).IgnoreTimeScale();
}

}  // namespace reward
