/*
 * Wires the two buttons of strategy B's standing window: one opens the wallet, the other raises
 * both stored maxima by one and then reports the new values.
 */
#include "reward/windows_ab/strategy_b/auto_window.h"

#include "reward/core/core.h"
#include "reward/windows_ab/strategy_b/wallet_window.h"

namespace reward {

void Red2AutoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().cashBtn->OnClick([] { UI().OpenUI<Red2WalletWindow>(); });
    ctrl().gamePassBtn->OnClick([] {
        CGBase::SetUserMaxPassNum(CGBase::UserMaxPassNum() + 1);
        CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
        controller().SendGamePass(CGBase::UserMaxPassNum(), CGBase::PlayerMaxLevel());
    });
}

}  // namespace reward
