/*
 * Shows a cash reward and lets the player take it as it is or multiply it with a video. RewardType
 * decides the main button: None makes it a plain close, while other types make it the offer and
 * start startCount. While isStartCount is set, CloseWindow does nothing, whichever button called
 * it. OnClose then does the follow-up work, with the caller's closeAction last.
 */
#include "reward/windows_cf/strategy_d/red4_get_cash_reward_window.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/services/move_manager.h"
#include "reward/windows_ab/common/shared/advert_pacing.h"
#include "reward/windows_ab/common/shared/reward_text.h"

namespace reward {
namespace {

constexpr int kCloseCountSeconds = 2;
constexpr PacingCounter ContinuousCloseNum("Red4GetCashRewardWindowContinuousCloseNum");

std::string MultipliedMessage(double money, const GCDoubleReward& reply) {
    std::string message = "<size=66>余额 +";
    if (reply.GetRewardNum() > 0) {
        // The reply carries only the extra part, so the first reward is added: 0.5 shown before
        // and 1 in the reply give 1.5. Gold drops any fraction.
        const double total = reply.GetRewardNum() + money;
        message += reply.bonusType == kGoldBonusType ? GoldText(std::trunc(total)) : YuanText(total);
    }
    return message + WelfareSuffix(reply) + "</size>";
}

}  // namespace

void Red4GetCashRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    banner_.Begin();
    HideNativeAdvert();
    ctrl().closeDesc->node().SetActive(false);
    ctrl().guideHand->node().SetActive(IsStrategy("D"));
    ctrl().closeBtn->OnClick(*this, &Red4GetCashRewardWindow::OnCloseClick);
    ctrl().redMoneyText->SetText("+" + YuanText(params().money));
    ctrl().balanceText->SetText("余额 " + account().GetCurrentMoney() + "元");

    if (params().RewardType == DoubleRewardType::None) {
        ctrl().doubleDesc->SetText("点击领取");
        ctrl().doubleBtn->OnClick(*this, &Red4GetCashRewardWindow::CloseWindow);
    } else {
        ctrl().doubleDesc->SetText("3倍领取");
        ctrl().doubleBtn->OnClick(*this, &Red4GetCashRewardWindow::OnMultiplyClick);
        ctrl().StartRoutine(startCount());
    }
}

void Red4GetCashRewardWindow::OnClose() {
    WindowBase::OnClose();
    // Done on closing, so a level-pass reward goes on however the window was closed.
    if (params().RewardType == DoubleRewardType::GamePass) RedPacketGlobalConfig::OnGamePassClick();
    banner_.End();
    RedPacketRedMoveManager::Instance().AddMoney({}, false);
    if (params().closeAction) params().closeAction();
}

void Red4GetCashRewardWindow::CloseWindow() {
    if (!isStartCount) Close();
}

Routine Red4GetCashRewardWindow::startCount() {
    isStartCount = true;
    for (int left = kCloseCountSeconds; left > 0; --left) {
        ctrl().closeDesc->SetText(std::to_string(left) + "s");
        co_await Seconds(1);
    }
    ctrl().closeDesc->SetText("直接领取");
    ctrl().closeDesc->node().SetActive(true);
    // Cleared last, after the caption has changed, and from here CloseWindow takes effect.
    isStartCount = false;
}

void Red4GetCashRewardWindow::OnCloseClick() {
    ads::AdManager& adverts = ads::AdManager::Instance();
    ContinuousCloseNum.Add();
    // With a setting of 3, the third close in a row shows the advert and the count starts again.
    // If none is ready the count is kept, so the next try comes at 6.
    if (ContinuousCloseNum.IsMultipleOf(settings()->red4_ContinuousCloseShowCP) &&
        adverts.canShowInterstitialAd()) {
        ContinuousCloseNum.Reset();
        LogInfo("连续关闭播放插屏");
        adverts.ShowInterstitialWithKey({}, "Red4GetCashRewardWindowClose");
    }
    CloseWindow();
}

void Red4GetCashRewardWindow::OnMultiplyClick() {
    // The amount is copied, so the message can be built without the window.
    const auto message = [money = params().money](const GCDoubleReward& reply) {
        return MultipliedMessage(money, reply);
    };
    // The last callback ends the run of closes, so counting towards the interstitial starts over.
    offer_.Take(*this, params().RewardType, message, [] { ContinuousCloseNum.Reset(); });
}

}  // namespace reward
