/*
 * Trades a watched video for a multiplied reward. Take hands the advert claim a request that sends
 * CGDoubleReward, and the reply goes to Receive, which credits it, closes the window if that is
 * still open, and opens a pop-up with the text that the caller's message function made from the
 * reply.
 */
#include "reward/windows_ab/common/shared/double_offer.h"

#include "reward/core/core.h"
#include "reward/core/net/double_reward.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

void Receive(const Weak<WindowBase>& window, const GCDoubleReward& reply, const std::string& message) {
    // An open window refreshes the bars with its closing flight; after that they have to be told.
    const bool isOpen = window && !window->IsClosed();
    CreditDoubleReward(reply, !isOpen);
    LogInfo("当前余额" + account().GetCurrentMoney());
    if (isOpen) window->Close();
    UI().OpenUI("Red2GetADRewardWindow",
                std::make_shared<Red2GetADRewardWindowParameter>(reply.bonusType, message, ""));
}

}  // namespace

std::string DoubledMessage(const GCDoubleReward& reply) {
    const double amount = reply.GetRewardNum();
    return "获得翻倍奖励 +" + (amount > 0 ? RewardText(amount, reply.bonusType) : "") + WelfareSuffix(reply);
}

std::string WelfareSuffix(const GCDoubleReward& reply) {
    return reply.exp > 0 ? " " + RedPacketUtils::GetMoneySHow(reply.exp) + "点福利值" : "";
}

void DoubleOffer::Take(WindowBase& window, DoubleRewardType type, Message message, Action onWatched) {
    if (claim_.IsWaitingForReply()) return;
    services::Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励");
    // Holds the window weakly and the rest by value, since the reply may come after the window and
    // this offer have gone.
    const auto request = [owner = Weak(window), type, message, onWatched](const ads::AdInfo&) {
        if (onWatched) onWatched();
        // onWatched has already run by now, so it can't count on a reply, while message waits for
        // one.
        return CGDoubleReward::Send(type)->AddMessageEvent(
            [owner, message](const GCDoubleReward& reply) { Receive(owner, reply, message(reply)); });
    };
    claim_.Take(window, {DoubleRewardPosition(type)}, request);
}

}  // namespace reward
