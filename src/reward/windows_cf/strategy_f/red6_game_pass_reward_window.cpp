/*
 * All its buttons simply close the window. Closing also hides the banner, which would otherwise be
 * left to outlast it.
 */
#include "reward/windows_cf/strategy_f/red6_game_pass_reward_window.h"

#include "ads/ad_manager.h"

namespace reward {

void Red6GamePassRewardWindow::OnLoadSuccess() {
    Red6WindowBase::OnLoadSuccess();
    BindCloseButtons(*ctrl().closeBtn, *ctrl().DelayCloseBtn, [this] { Close(); });
    ctrl().getBtn->OnClick(*this, &WindowBase::Close);
}

void Red6GamePassRewardWindow::OnClose() {
    Red6WindowBase::OnClose();
    ads::AdManager::Instance().hideBanner();
}

}  // namespace reward
