#include "reward/windows_cf/strategy_f/red4_small_get_reward_window.h"

#include "reward/core/core.h"
#include "reward/core/net/double_reward.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

constexpr float kCloseDelaySeconds = 2;

void ReceiveDoubleReward(const Weak<WindowBase>& window, const GCDoubleReward& reply) {
    CreditDoubleReward(reply, !window);

    std::string message = "获得翻倍奖励 +";
    if (reply.GetRewardNum() > 0) message += RewardText(reply.GetRewardNum(), reply.bonusType);
    if (reply.exp > 0) message += " " + RedPacketUtils::GetMoneySHow(reply.exp) + "点福利值";
    if (window) window->Close();
    UI().OpenUI("Red2GetADRewardWindow",
                std::make_shared<Red2GetADRewardWindowParameter>(reply.bonusType, message, ""));
}

}  // namespace

void Red4SmallGetRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().fuLiRewardObj->SetActive(params().fuLiReward > 0);
    ctrl().fuLiRewardNum->SetText("+" + FixedNumber(std::trunc(params().fuLiReward), 0) + "福利值");
    ctrl().redRewardObj->SetActive(params().money > 0);
    ctrl().redRewardNum->SetText("+" + RewardText(params().money, params().bonusType));

    ctrl().getBtn->OnClick(*this, &Red4SmallGetRewardWindow::GetDoubleReward);
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ctrl().closeBtn->node().SetActive(false);
    tween::Delay(*this, kCloseDelaySeconds, [this] {
        ctrl().closeBtn->node().SetActive(true);
    }).IgnoreTimeScale();
}

void Red4SmallGetRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (params().money > 0) {
        auto& flights = RedPacketRedMoveManager::Instance();
        params().bonusType == kGoldBonusType ? flights.AddGold() : flights.AddMoney({}, false);
    }
    if (const Action action = params().closeAction) action();
}

void Red4SmallGetRewardWindow::GetDoubleReward() {
    services::Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励");
    const auto watched = [window = Weak<WindowBase>(*this), type = params().RewardType](const ads::AdInfo&) {
        CGDoubleReward::Send(type)->AddMessageEvent(
            [window](const GCDoubleReward& reply) { ReceiveDoubleReward(window, reply); });
    };
    RedPacketGlobalConfig::ShowRewardAD(DoubleRewardPosition(params().RewardType), watched, true, true);
}

}  // namespace reward
