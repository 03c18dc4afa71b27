/*
 * Fills in the tier's amount on load, or 0 when no tier is stored, and makes the close button lead
 * on to the check-in window.
 */
#include "reward/windows_cf/strategy_e/red5_can_cash_tips_window.h"

#include "reward/core/net/red5_messages.h"

namespace reward {

void Red5CanCashTipsWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    const auto& tier = *CGRed5RedTrigger::newClockCashTemplate;
    ctrl().money->SetText(PlainNumber(tier ? tier->cashAmount : 0.0) + "<size=60>元</size>");
    ctrl().closeBtn->OnClick(*this, [this] {
        UI().OpenUI("Red5DaKaWindow");
        Close();
    });
}

}  // namespace reward
