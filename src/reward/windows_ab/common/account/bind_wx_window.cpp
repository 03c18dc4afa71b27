/*
 * Wires up the window that asks for a WeChat log-in. The bind button starts the log-in, the two
 * document buttons open web pages, and only the close button closes the window from here.
 */
#include "reward/windows_ab/common/account/bind_wx_window.h"

#include "reward/core/core.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/wechat_component.h"

namespace reward {
namespace {

constexpr const char* kLoginState = "kvtm";

// Without a component the press ends after being tracked. Otherwise both log-in routes, with
// WeChat installed or not, carry the same state string.
void LogInWithWeChat() {
    controller().DataTracking("BindWeChatClick");
    services::WeChatComponent* weChat = services::WeChatComponent::Instance();
    if (!weChat) return;
    weChat->IsWechatInstalled() ? weChat->WeChatLogin(kLoginState) : weChat->sendAuthReq(kLoginState);
}

}  // namespace

void Red2BindWXWindow::OnLoadSuccess() {
    using services::GamePlugin;
    WindowBase::OnLoadSuccess();
    ctrl().bindBtn->OnClick(LogInWithWeChat);
    ctrl().closeBtn->OnClick(*this, &Red2BindWXWindow::Close);
    ctrl().yinsiBtn->OnClick(
        [] { GamePlugin::openWebView(RedPacketGlobalConfig::options().yinsizhenceUrl, "隐私政策"); });
    ctrl().xieyiBtn->OnClick(
        [] { GamePlugin::openWebView(RedPacketGlobalConfig::options().yonghuxieyiUrl, "用户协议"); });
    ctrl().xieYitips->SetText(
        "登录代表同意 <color=#6893D6>《隐私政策》</color>与<color=#6893D6>《用户协议》</color>");
}

}  // namespace reward
