/*
 * Shows how many daily packets remain and exchanges a watched video for one of them. A press goes
 * through claim_, which is given Claim to send the request; ReceiveMsg then writes the reply into
 * the account, and the label is redrawn from there. The account holds the count, so the result is
 * kept even if the entry is gone.
 */
#include "reward/windows_cf/strategy_d/red4_five_red_model.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/task_claim.h"

namespace reward {

bool Red4FiveRedModel::isOpen() const {
    return settings()->red4_isOpenDailyRed;
}

void Red4FiveRedModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshRemainCount();
}

void Red4FiveRedModel::RefreshRemainCount() {
    remainCount->SetText("剩余" + std::to_string(account().surplusDailyRedCount) + "次");
}

void Red4FiveRedModel::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    controller().DataTracking("Red4FiveRedPlaneClick");
    if (account().surplusDailyRedCount <= 0) return RedPacketGlobalConfig::ShowTips("今日已领完，请明日再来");
    claim_.Take(*this, {"Red4FiveRedOpenClick"},
                [entry = Weak(*this)](const ads::AdInfo&) { return Claim(entry); });
}

CGRed2GetTaskReward::Ptr Red4FiveRedModel::Claim(Weak<Red4FiveRedModel> entry) {
    // Shared by the reply and the error path; it redraws the label only while the entry lives.
    const auto settle = [entry] {
        if (entry) entry->RefreshRemainCount();
    };
    return SendClaim(TaskKind::kDailyRed, 0,
                     [settle](const GCRed2GetTaskReward& reply) {
                         // The account must be updated first, or the label would show the old
                         // count.
                         ReceiveMsg(reply);
                         settle();
                     })
        ->AddErrorAction(settle);
}

void Red4FiveRedModel::ReceiveMsg(const GCRed2GetTaskReward& reply) {
    if (reply.type != TaskKind::kDailyRed) return;
    // A refused claim returns before the count and the balance are touched.
    if (!reply.result) return RedPacketGlobalConfig::ShowTips(reply.tip.empty() ? "领取失败" : reply.tip);
    account().surplusDailyRedCount = reply.surplusDailyRedCount;
    account().SetCurrentMoney(reply.currentMoney, false);
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), 0, DoubleRewardType::None, 0, {},
                                                   false);
}

}  // namespace reward
