#include "reward/windows_cf/strategy_c/red3_get_red_packet_reward_window.h"

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/net/double_reward.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/advert_pacing.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

constexpr float kDeclineDelaySeconds = 3, kAdvertDelaySeconds = 0.1f;
constexpr const char* kNativePosition = "Red3ForceNativeWindow";
constexpr const char* kInterstitialPosition = "red3_normalCloseCPInterval";

}  // namespace

void Red3GetRedPacketRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    banner_.Begin();
    controller().DataTracking("OpenRed3GetRedPacketRewardWindow");
    for (Button* button : {ctrl().normalCloseBtn, ctrl().doubleBtn})
        RedPacketUtils::AddShakeAnim(button->node(), Tween::kForever);
    ctrl().doubleBtn->OnClick(*this, &Red3GetRedPacketRewardWindow::OnDoubleClick);
    ctrl().normalCloseBtn->OnClick(*this, &Red3GetRedPacketRewardWindow::OnNormalCloseClick);
    ctrl().DelayCloseBtn->OnClick(*this, &Red3GetRedPacketRewardWindow::OnDelayCloseClick);

    ctrl().moneyNum->SetText(YuanText(params().money));
    OfferExtra();
    if (params().isShowNative && RedPacketGlobalConfig::isOpenNativeAD()) MakeRoomForAdvert();
}

void Red3GetRedPacketRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (ctrl().DelayCloseBtn->node().activeSelf()) PaceInterstitial();
    HideNativeAdvert();
    if (params().closeAction) params().closeAction();
    banner_.End();
    RedPacketRedMoveManager::Instance().AddMoney({}, false);
}

void Red3GetRedPacketRewardWindow::OfferExtra() {
    const bool hasExtra = params().extraMoney > 0;
    ctrl().doubleBtn->node().SetActive(hasExtra);
    ctrl().normalCloseBtn->node().SetActive(!hasExtra);
    ctrl().DelayCloseBtn->node().SetActive(false);
    if (!hasExtra) return;
    ctrl().doubleText->SetText("额外" + YuanText(params().extraMoney));
    AfterDelay(kDeclineDelaySeconds, [this] { ctrl().DelayCloseBtn->node().SetActive(true); });
}

void Red3GetRedPacketRewardWindow::MakeRoomForAdvert() {
    ctrl().allParent->anchoredPosition = ctrl().allParentAboveAdvert;
    ctrl().title->anchoredPosition = ctrl().titleAboveAdvert;
    AfterDelay(kAdvertDelaySeconds, [this] { ShowNativeAdvert(*ctrl().adRect, kNativePosition, ctrl()); });
}

void Red3GetRedPacketRewardWindow::AfterDelay(float seconds, Action action) {
    tween::Delay(*this, seconds, [this, action = std::move(action)] {
        if (!IsClosed()) action();
    }).IgnoreTimeScale();
}

void Red3GetRedPacketRewardWindow::OnDoubleClick() {
    if (doubling_.IsWaitingForReply()) return;
    services::Red2AndroidUtils::Instace().ShowTips("观看视频即可获得额外奖励");
    controller().DataTracking("Red3GetRedPacketRewardWindowDoubleClick");
    const auto request = [window = Weak(*this), type = params().RewardType](const ads::AdInfo&) {
        return CGDoubleReward::Send(type)->AddMessageEvent(
            [window](const GCDoubleReward& reply) { ReceiveDoubleReward(window, reply); });
    };
    doubling_.Take(*this, {DoubleRewardPosition(params().RewardType)}, request);
}

void Red3GetRedPacketRewardWindow::OnNormalCloseClick() {
    controller().DataTracking("Red3GetRedPacketRewardWindowNormalCloseClick");
    Close();
}

void Red3GetRedPacketRewardWindow::OnDelayCloseClick() {
    isNormalBtnClick = true;
    controller().DataTracking("Red3GetRedPacketRewardWindowDelayCloseClick");
    Close();
}

void Red3GetRedPacketRewardWindow::ReceiveDoubleReward(Weak<Red3GetRedPacketRewardWindow> window,
                                                       const GCDoubleReward& reply) {
    // An open window refreshes the bars with its closing flight; after that they have to be told.
    const bool isOpen = window && !window->IsClosed();
    const double extra = reply.GetRewardNum();
    if (extra > 0) CreditDoubleReward(reply, !isOpen);
    if (isOpen) {
        window->ctrl().moneyNum->SetText("+" + YuanText(window->params().money + extra));
        window->ctrl().doubleBtn->node().SetActive(false);
        window->Close();
    }
    UI().OpenUI("Red2GetADRewardWindow",
                std::make_shared<Red2GetADRewardWindowParameter>(0, "获得翻倍奖励 +" + YuanText(extra), ""));
}

void Red3GetRedPacketRewardWindow::PaceInterstitial() const {
    isNormalBtnClick ? kNormalBtnCount.Add() : kNormalBtnCount.Reset();
    if (!kNormalBtnCount.Reached(settings()->red3_normalCloseCPInterval)) return;
    LogInfo(kInterstitialPosition);
    ads::AdManager::Instance().ShowInterstitialWithKey({}, kInterstitialPosition);
    kNormalBtnCount.Reset();
}

void Red3ForceNativeWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->AddCloseAction(WhileAlive(*this, &Red3ForceNativeWindow::Close));
    ShowNativeAdvert(*ctrl().adRect, kNativePosition, ctrl());
    ctrl().closeBtn->StartCount();
}

void Red3ForceNativeWindow::OnClose() {
    WindowBase::OnClose();
    HideNativeAdvert();
}

}  // namespace reward
