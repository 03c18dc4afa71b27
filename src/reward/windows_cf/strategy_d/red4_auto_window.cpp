/*
 * Hides the pass button on load and gives it a handler that raises both level counters by one,
 * then sends them as they read afterwards.
 */
#include "reward/windows_cf/strategy_d/red4_auto_window.h"

#include "reward/core/core.h"

namespace reward {

void Red4AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().gamePassBtn->node().SetActive(false);
    ctrl().gamePassBtn->OnClick([] {
        CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
        CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
        controller().SendDUserLuckGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
    });
}

}  // namespace reward
