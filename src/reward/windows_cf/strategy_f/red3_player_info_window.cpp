/*
 * Shows the account's id, name and picture, and connects the buttons to the binding window, the
 * profile window and the web pages. RefreshUI redraws everything that depends on the account; it
 * runs on each data refresh and again when the picture changes.
 */
#include "reward/windows_cf/strategy_f/red3_player_info_window.h"

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red3_player_head_info_window.h"
#include "services/bridge/game_plugin.h"

namespace reward {

using services::GamePlugin;

void Red3PlayerInfoWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ctrl().loginBtn->OnClick([] {
        controller().DataTracking("PlayerInfoWindowLoginBtnClick");
        UI().OpenUI("Red2BindWXWindow");
    });
    // The click is tracked in either case, but the profile opens only for a player who has bound
    // WeChat.
    ctrl().headIconBtn->OnClick([] {
        controller().DataTracking("PlayerInfoWindowHeadIconClick");
        if (account().isBindWX()) UI().OpenUI<Red3PlayerHeadInfoWindow>();
    });
    ctrl().xieyiBtn->OnClick(
        [] { GamePlugin::openWebView(RedPacketGlobalConfig::options().yonghuxieyiUrl, "用户协议"); });
    ctrl().zhenceBtn->OnClick(
        [] { GamePlugin::openWebView(RedPacketGlobalConfig::options().yinsizhenceUrl, "隐私政策"); });
    ctrl().aboutUsBtn->OnClick([] { GamePlugin::openWebView(settings()->aboutUsUrl, "关于我们"); });
    // The parent node is hidden, not just the button, so whatever else sits under that parent
    // disappears too when no address is set.
    ctrl().aboutUsBtn->node().parent()->SetActive(!settings()->aboutUsUrl.empty());
    // The picture is downloaded some time after WeChat has been bound.
    ctrl().AutoRelease(
        GlobalRedPacketManager::playerHeadIconChange->Subscribe(*this, &Red3PlayerInfoWindow::RefreshUI));
}

void Red3PlayerInfoWindow::RefreshData() {
    WindowBase::RefreshData();
    RefreshUI();
}

void Red3PlayerInfoWindow::RefreshUI() {
    ctrl().loginBtn->node().SetActive(!account().isBindWX());
    if (controller().playerHeadIcon) ctrl().playerIconImg->sprite = controller().playerHeadIcon;
    ctrl().playerIdText->SetText(std::to_string(account().id));
    ctrl().playerNameText->SetPlainText(account().nickName);
}

}  // namespace reward
