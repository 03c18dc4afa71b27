/*
 * Adapts the shared task rows to the strategies. Under F, a claim replaces the task window with a
 * packet request, which is handed a callback that opens the task window again; otherwise the base
 * row's claim runs.
 */
#include "reward/windows_cf/strategy_f/red4_small_task_window.h"

#include "reward/core/core.h"
#include "reward/core/net/red2_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {

void Red4SmallTaskItem::ShowReward() {
    TaskRow::ShowReward();
    if (IsStrategy("F")) rewardText->SetText("红包奖励");
    if (!IsStrategy("D")) return;
    // The grand prize marker is tested apart from the amount, so such a row shows its reward
    // whatever the marker's sign.
    RedRewardObj->SetActive(taskTemplate.bonusNum == kGrandPrize || taskTemplate.bonusNum > 0);
    FuLiRewardObj->SetActive(taskTemplate.bonusNum2 > 0);
    fuliRewardNum->SetText(RedPacketUtils::GetMoneySHow(taskTemplate.bonusNum2) + "点");
}

void Red4SmallTaskItem::Claim() {
    if (!IsStrategy("F")) return TaskRow::Claim();
    const auto kind = taskType == TaskKind::kEveryDay ? Red6DividentType::Task : Red6DividentType::Achieve;
    Red6RequestRedPacketWindow::Open(kind, taskTemplate.excelId, [] { UI().OpenUI<Red4SmallTaskWindow>(); });
    UI().CloseUI<Red4SmallTaskWindow>();
}

void Red4SmallTaskWindow::OnLoadSuccess() {
    HideNativeAdvert();
    TaskListWindow::OnLoadSuccess();
}

}  // namespace reward
