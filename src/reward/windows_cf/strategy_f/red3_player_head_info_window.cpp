/*
 * Shows the player's nickname and picture, with a logout button that is visible only while the
 * settings allow it.
 */
#include "reward/windows_cf/strategy_f/red3_player_head_info_window.h"

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red3_logout_window.h"

namespace reward {

void Red3PlayerHeadInfoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ctrl().logoutBtn->OnClick([] {
        controller().DataTracking("Red3PlayerHeadInfoWindowLogoutClick");
        UI().OpenUI<Red3LogoutWindow>();
    });
    RefreshUI();
}

void Red3PlayerHeadInfoWindow::RefreshUI() {
    ctrl().logoutBtn->node().SetActive(settings()->isCanLogout);
    // While there is no picture yet, the image keeps the sprite it already has.
    if (controller().playerHeadIcon) ctrl().headIcon->sprite = controller().playerHeadIcon;
    ctrl().playerName->SetPlainText(account().nickName);
}

}  // namespace reward
