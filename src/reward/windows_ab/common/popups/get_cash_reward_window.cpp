/*
 * Shows a prize, holds the player for a short count and offers to double the prize for a video.
 * OnLoadSuccess picks one of two courses: a prize with something to show starts the countdown,
 * while a bare level pass turns the advert button into a close button. A watched video leads to a
 * server claim, whose reply is credited whether or not the window is still open. Closing then
 * starts the reward flight and runs the caller's action.
 */
#include "reward/windows_ab/common/popups/get_cash_reward_window.h"

#include "reward/core/core.h"
#include "reward/core/net/double_reward.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/popups/message_windows.h"
#include "reward/windows_ab/common/shared/double_offer.h"
#include "reward/windows_ab/common/shared/pulse.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

constexpr int kCloseCountSeconds = 3;

}  // namespace

void Red2GetCashRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    // Paired with banner_.End() in OnClose.
    banner_.Begin();
    for (Button* close : {ctrl().textCloseBtn, ctrl().imageCloseBtn}) {
        close->OnClick(*this, &Red2GetCashRewardWindow::CloseWindow);
        // Both close buttons stay hidden until CountDown shows the one that fits the reward type.
        close->node().SetActive(false);
    }
    ctrl().passGameImg->SetActive(false);
    ctrl().guideHand->SetActive(IsStrategy("D"));
    ctrl().getRewardTipsText->SetText(texts().DoubleRewardCloseTips);
    StartPulse(*ctrl().multiBg);
    ctrl().adRewardBtn->OnClick(*this, &Red2GetCashRewardWindow::OnAdRewardBtnClick);
    ShowNativeAdvert(*ctrl().adRect, "GetCashRewardWindow", ctrl());

    // Has to run before the test below, because it sets isShowPassIcon.
    ShowReward();
    if (isShowPassIcon) return ShowPassOnly();
    ctrl().StartRoutine(CountDown());
}

void Red2GetCashRewardWindow::OnClose() {
    WindowBase::OnClose();
    const Red2GetCashRewardParams& prize = params();
    if (prize.RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
    banner_.End();
    HideNativeAdvert();
    // Without money or welfare points, as for a bare level pass, nothing flies.
    if (prize.money > 0 || prize.fuLiReward > 0) {
        RedPacketRedMoveManager& flights = RedPacketRedMoveManager::Instance();
        prize.bonusType == kGoldBonusType ? flights.AddGold() : flights.AddMoney();
    }
    if (prize.closeAction) prize.closeAction();
    HideNativeAdvert();  // nor one that the action brought up
}

// Refuses while the count runs. Code that has to close the window earlier must clear isStartCount
// first, as CloseDoubled does.
void Red2GetCashRewardWindow::CloseWindow() {
    if (!isStartCount) Close();
}

// Welfare points select the two-part layout, and its money part is hidden when there is no money:
// money 0 with fuLiReward 50 shows the points alone. That branch returns early, so isShowPassIcon
// stays false and the countdown runs.
void Red2GetCashRewardWindow::ShowReward() {
    const Red2GetCashRewardParams& prize = params();
    const bool hasWelfare = prize.fuLiReward > 0;
    ctrl().twoRewardListObj->SetActive(hasWelfare);
    ctrl().oneRewardObj->SetActive(!hasWelfare);
    if (hasWelfare) {
        ctrl().redRewardObj->SetActive(prize.money > 0);
        ctrl().redRewardNum->SetText("+" + YuanText(prize.money));
        ctrl().fuLiRewardNum->SetText("+" + RedPacketUtils::GetMoneySHow(prize.fuLiReward) + "点");
        return;
    }
    ctrl().rewardIcon->sprite = prize.bonusType == kGoldBonusType ? ctrl().goldIcon : ctrl().redPacketIcon;
    ctrl().rewardNum->SetText("+" + RewardText(prize.money, prize.bonusType));
    isShowPassIcon = prize.money == 0 && prize.RewardType == DoubleRewardType::GamePass;
}

void Red2GetCashRewardWindow::ShowPassOnly() {
    for (Node* hidden : {&ctrl().imageCloseCount->node(), &ctrl().rewardIcon->node(),
                         &ctrl().rewardNum->node(), ctrl().multiBg}) {
        hidden->SetActive(false);
    }
    ctrl().adBtnText->SetText(texts().DoubleRewardCloseTips2);
    ctrl().passGameImg->SetActive(true);
}

// Shows 3, 2 and 1 for a second each, then lifts the block on closing and reveals a single button:
// the text one for a level pass, the image one otherwise.
Routine Red2GetCashRewardWindow::CountDown() {
    isStartCount = true;
    for (int left = kCloseCountSeconds; left > 0; --left) {
        ctrl().imageCloseCount->SetText(std::to_string(left));
        co_await Seconds(1);
    }
    isStartCount = false;
    ctrl().imageCloseCount->node().SetActive(false);
    const bool isPass = params().RewardType == DoubleRewardType::GamePass;
    (isPass ? ctrl().textCloseBtn : ctrl().imageCloseBtn)->node().SetActive(true);
}

void Red2GetCashRewardWindow::OnAdRewardBtnClick() {
    // In the pass-only state no countdown was started, so this closes at once.
    if (isShowPassIcon) return CloseWindow();

    // Take would refuse as well, but only after the toast below had been shown again.
    if (doubling_.IsWaitingForReply()) return;

    services::Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励");
    // Holds the window weakly and copies the reward type, since the video may end after the window
    // has gone.
    const auto request = [window = Weak(*this), type = params().RewardType](const ads::AdInfo&) {
        return CGDoubleReward::Send(type)->AddMessageEvent(
            [window](const GCDoubleReward& reply) { ReceiveDoubleReward(window, reply); });
    };
    doubling_.Take(*this, {DoubleRewardPosition(params().RewardType)}, request);
}

void Red2GetCashRewardWindow::ReceiveDoubleReward(Weak<Red2GetCashRewardWindow> window,
                                                  const GCDoubleReward& reply) {
    // An open window refreshes the bars with its closing flight; after that they have to be told.
    const bool isOpen = window && !window->IsClosed();
    CreditDoubleReward(reply, !isOpen);
    if (isOpen) window->CloseDoubled(reply);
    UI().OpenUI<Red2GetADRewardWindow>(
        std::make_shared<Red2GetADRewardWindowParameter>(reply.bonusType, DoubledMessage(reply), ""));
}

void Red2GetCashRewardWindow::CloseDoubled(const GCDoubleReward& reply) {
    // Shows the total, not the added part: money of 100 and a further 200 from the reply display
    // as 300.
    ctrl().rewardNum->SetText("+" + RewardText(params().money + reply.GetRewardNum(), reply.bonusType));
    ctrl().adRewardBtn->node().SetActive(false);
    // The reply may come while the count is still running, and CloseWindow would then do nothing.
    isStartCount = false;
    CloseWindow();
}

}  // namespace reward
