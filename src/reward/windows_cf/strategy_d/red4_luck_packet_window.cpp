/*
 * Reports a passed level after a video and shows what it earned. OpenPacket hands opening_ a
 * sender; SendGamePass sends the stored pass and routes the reply to ReceiveGamePass, or an error
 * to FailAction. Those two are static and hold the window weakly, since the reply may come after
 * it has closed.
 */
#include "reward/windows_cf/strategy_d/red4_luck_packet_window.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/late_close.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_d/red4_get_cash_reward_window.h"

namespace reward {

void Red4LuckPacketWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    // The cast gives null when the parameter is absent or of another type; OpenPacket and OnClose
    // both check for that.
    red4LuckPacketParams = std::dynamic_pointer_cast<Red4LuckPacketParams>(mOpenParam);
    ctrl().openBtn->OnClick(*this, &Red4LuckPacketWindow::OpenPacket);
    ctrl().closeBtn->OnClick(*this, &Red4LuckPacketWindow::CloseWindow);
    ShowCloseLate(*this, *ctrl().closeBtn);
}

void Red4LuckPacketWindow::OnClose() {
    WindowBase::OnClose();
    if (red4LuckPacketParams && red4LuckPacketParams->CloseAction) red4LuckPacketParams->CloseAction();
}

void Red4LuckPacketWindow::OpenPacket() {
    if (!red4LuckPacketParams) return;
    // Copying the shared pointer keeps the pass alive through the video, even if the window goes.
    const auto send = [window = Weak(*this), pass = red4LuckPacketParams](const ads::AdInfo&) {
        return SendGamePass(window, *pass);
    };
    opening_.Take(*this, {""}, send);
}

CGGamePass::Ptr Red4LuckPacketWindow::SendGamePass(Weak<Red4LuckPacketWindow> window,
                                                   const Red4LuckPacketParams& pass) {
    return CGGamePass::Send(pass.maxPassId, pass.playerLevel, CGGamePass::kLuckyPacketPass)
        ->AddMessageEvent([window](const GCGamePass& reply) { ReceiveGamePass(window, reply); })
        ->AddErrorAction([failAction = pass.FailAction] {
            if (failAction) failAction();
        });
}

void Red4LuckPacketWindow::ReceiveGamePass(Weak<Red4LuckPacketWindow> window, const GCGamePass& reply) {
    // Closes first, whatever the result, so that CloseAction is not held up by the early returns
    // below.
    if (window) window->Close();
    if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
    if (reply.result == GCGamePass::kIgnored) return;
    if (reply.indulgeState) return RedPacketGlobalConfig::HandleFangChenMi();

    controller().RefreshGameInfo(reply);
    RedPacketGlobalConfig::OnGamePassOpen(reply.isSuccessPass());
    if (reply.redMoney > 0) {
        // None means that the amount is only shown and collected, with no multiplying and no
        // countdown.
        UI().OpenUI<Red4GetCashRewardWindow>(std::make_shared<Red2GetCashRewardParams>(
            reply.GetRewardNum(), reply.bonusType, DoubleRewardType::None));
    }
}

}  // namespace reward
