/*
 * Tells the player on loading whether a withdrawal is possible or how many passes are still
 * missing, and reports its closing to RedPacketGlobalConfig.
 */
#include "reward/windows_ab/strategy_b/goal_tip_window.h"

#include "reward/core/core.h"

namespace reward {

void Red2GoalTipWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, [this] {
        controller().DataTracking("CloseGoalTipWindow");
        Close();
    });
    const int missing = account().needPassForExchangeCash;
    // A non-empty canCashList outweighs a positive count: with 3 passes missing it still reads as
    // ready.
    const bool canWithdraw = missing <= 0 || !controller().canCashList.empty();
    ctrl().desc->SetText(canWithdraw ? "可以去 提现了哦!" : FormatText(texts().CashGoalTips01, missing));
}

void Red2GoalTipWindow::OnClose() {
    WindowBase::OnClose();
    RedPacketGlobalConfig::OnGoalTipsWindowClose();
}

}  // namespace reward
