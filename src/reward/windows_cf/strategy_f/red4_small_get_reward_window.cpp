/*
 * Shows one or both rewards from the window's parameters and passes the doubling press on to the
 * shared offer. Closing starts the flight that matches the bonus type, then runs the caller's
 * close action.
 */
#include "reward/windows_cf/strategy_f/red4_small_get_reward_window.h"

#include "reward/core/core.h"
#include "reward/core/services/move_manager.h"
#include "reward/windows_ab/common/shared/late_close.h"
#include "reward/windows_ab/common/shared/reward_text.h"

namespace reward {

void Red4SmallGetRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().fuLiRewardObj->SetActive(params().fuLiReward > 0);
    // The fraction is cut off, not rounded, so 3.9 is shown as 3.
    ctrl().fuLiRewardNum->SetText("+" + FixedNumber(std::trunc(params().fuLiReward), 0) + "福利值");
    ctrl().redRewardObj->SetActive(params().money > 0);
    ctrl().redRewardNum->SetText("+" + RewardText(params().money, params().bonusType));

    ctrl().getBtn->OnClick(*this, &Red4SmallGetRewardWindow::GetDoubleReward);
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ShowCloseLate(*this, *ctrl().closeBtn);
}

void Red4SmallGetRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (params().money > 0) {
        auto& flights = RedPacketRedMoveManager::Instance();
        params().bonusType == kGoldBonusType ? flights.AddGold() : flights.AddMoney({}, false);
    }
    // The action is optional. It is called right after the flight has been requested, not from a
    // callback of the flight.
    if (const Action action = params().closeAction) action();
}

void Red4SmallGetRewardWindow::GetDoubleReward() {
    offer_.Take(*this, params().RewardType, &DoubledMessage);
}

}  // namespace reward
