/*
 * Asks for consent before sending the logout request, and once the reply reports success wipes the
 * saved preferences and the player token and quits. Confirm locks its button while the request is
 * under way, and both a reply and an error unlock it again.
 */
#include "reward/windows_cf/strategy_f/red3_logout_window.h"

#include "engine/io/prefs.h"
#include "engine/io/secret_store.h"
#include "framework/util/game_utils.h"
#include "reward/core/core.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

// A failed reply returns before anything is deleted, so the local data stay and the player can try
// again.
void ReceiveLogout(const GCLogout& reply) {
    if (!reply.result) return RedPacketGlobalConfig::ShowTips("注销失败");
    Rt().prefs().DeleteAll();
    Rt().prefs().Save();
    engine::Secrets().Delete(framework::GameUtils::CommonUtils_PlayerToken);
    Rt().Quit();
}

}  // namespace

void Red3LogoutWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().title->SetText(texts().logoutWindowTitle);
    ctrl().desc->SetText(texts().logoutWindowDesc);
    ctrl().xieyiText->SetText(texts().logoutWindowXieYiDesc);
    ctrl().xieyiBtn->OnClick(
        [] { services::GamePlugin::openWebView(settings()->logoutUrl, texts().logoutWindowTitle); });
    ctrl().cancelBtn->OnClick(*this, &WindowBase::Close);
    ctrl().confirmBtn->OnClick(*this, &Red3LogoutWindow::Confirm);
}

void Red3LogoutWindow::Confirm() {
    if (!ctrl().agreeToggle->isOn()) return RedPacketGlobalConfig::ShowTips("请先同意注销协议");
    ctrl().confirmBtn->SetInteractable(false);
    CGLogout::Send()
        ->AddMessageEvent(*this, [this](const GCLogout&) { Unlock(); })
        ->AddMessageEvent(&ReceiveLogout)
        ->AddErrorAction(*this, &Red3LogoutWindow::Unlock);
}

}  // namespace reward
