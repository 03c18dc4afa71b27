/*
 * Compares the packets taken with the number needed and sends the claim only when none are
 * missing. RefreshProgress stores the remainder that the button press checks later, so the
 * picture, the text and the check agree.
 */
#include "reward/windows_cf/strategy_f/red6_cash_task_window.h"

#include "reward/core/core.h"
#include "reward/core/net/red6_messages.h"
#include "reward/windows_ab/common/shared/progress.h"

namespace reward {

void Red6CashTaskWindow::OnLoadSuccess() {
    Red6WindowBase::OnLoadSuccess();
    BindCloseButtons(ctrl());
    ctrl().getBtn->OnClick(*this, &Red6CashTaskWindow::OnGetBtnClick);
}

void Red6CashTaskWindow::RefreshData() {
    Red6WindowBase::RefreshData();
    RefreshProgress();
}

void Red6CashTaskWindow::RefreshProgress() {
    const int taken = account().hadPassForIncreaseCash;
    const int needed = account().increaseCashNeedPass;
    ctrl().progressDesc->SetText(FormatText(texts().cashTaskWindowTips1, needed));
    ctrl().progressValue->SetText(fmt::format("{}/{}", taken, needed));
    // A need of 0 never reaches Progress and leaves the bar empty.
    ctrl().progressImg->fillAmount = needed != 0 ? Progress(taken, needed) : 0;

    // Widened before the subtraction, which therefore cannot overflow an int. Needing 5 with 3
    // taken leaves 2; with 6 taken it gives -1, which counts as complete.
    remainCount = int64_t{needed} - taken;
    ctrl().getBtn->image()->sprite = remainCount <= 0 ? ctrl().completeImg : ctrl().unCompleteImg;
    ctrl().getBtnDesc->SetText(remainCount <= 0 ? "点击领取" : "未完成");
}

void Red6CashTaskWindow::OnGetBtnClick() {
    if (remainCount > 0)
        return RedPacketGlobalConfig::ShowTips(FormatText(texts().cashTaskWindowTips2, remainCount));
    CGRed6AddCashNum::SendStaticMsg();
    Close();
}

void Red6AddCashNumWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, [this] {
        // The delayed step captures nothing of this window, which has been told to close by the
        // time it runs.
        tween::DelayRegardless(ctrl().CloseAnimTime, [] {
            UI().OpenUI<Red6CashTaskWindow>();
        }).IgnoreTimeScale();
        Close();
    });
}

}  // namespace reward
