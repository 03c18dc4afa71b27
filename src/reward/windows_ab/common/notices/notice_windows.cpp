/*
 * Runs three notices: a form for name and identity number, a tip with a confirm button, and a
 * message about the daily play limit. The form checks its input locally before anything is sent.
 */
#include "reward/windows_ab/common/notices/notice_windows.h"

#include "framework/util/game_utils.h"
#include "reward/core/core.h"

namespace reward {

void CertificationWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().certificationBtn->OnClick(*this, &CertificationWindow::Certification);
}

// Empties both fields, so after an invalid number the player has to type the name again too.
void CertificationWindow::RefreshData() {
    EnableButton();
    ctrl().realName->SetText("");
    ctrl().cardNo->SetText("");
}

void CertificationWindow::Certification() {
    const std::string name = ctrl().realName->text(), number = ctrl().cardNo->text();
    if (name.empty() || number.empty()) return RedPacketGlobalConfig::ShowTips("请填写信息");
    if (!framework::GameUtils::IsIDCard(number)) {
        RedPacketGlobalConfig::ShowTips("无效身份证");
        return RefreshData();
    }
    // Blocks a second press while the request is out; the error action enables the button again.
    ctrl().certificationBtn->SetInteractable(false);
    CGCertification::SendStaticMsg(number, name)->AddErrorAction(*this, &CertificationWindow::EnableButton);
}

void CertificationTipsWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    RefreshTips();
    ctrl().confirmBtn->OnClick(*this, &CertificationTipsWindow::ConfirmHandler);
}

void RedPacketFangChenMiWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().desc->SetText(
        "\u3000\u3000您今天的游戏时长已经很长了，根据健康系统规则您今日将无法获得奖励，请明日再来!");
    ctrl().closeBtn->OnClick(*this, &RedPacketFangChenMiWindow::Close);
}

}  // namespace reward
