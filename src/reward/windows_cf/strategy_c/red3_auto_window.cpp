#include "reward/windows_cf/strategy_c/red3_auto_window.h"

#include "reward/core/core.h"

namespace reward {

void Red3AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().gamePassBtn->OnClick([] {
        CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
        CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
        controller().SendGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
    });
}

}  // namespace reward
