/*
 * Shows how much money the player's gold would bring and sends the request to convert it. The
 * texts follow the gold balance while the window is open. A successful reply is applied and closes
 * the window; an error leaves it open for another try.
 */
#include "reward/windows_ab/common/account/convert_gold_window.h"

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"

namespace reward {

void Red2ConvertGoldWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    controller().DataTracking("OpenRed2ConvertGoldWindow");
    ctrl().closeBtn->OnClick(*this, &Red2ConvertGoldWindow::Close);
    ctrl().convertBtn->OnClick(*this, &Red2ConvertGoldWindow::Convert);
    RefreshTexts();
    GCNewLogin::currGoldChange->AddEventHandler(*this, &Red2ConvertGoldWindow::RefreshTexts);
}

void Red2ConvertGoldWindow::RefreshTexts() {
    ctrl().showDesc->SetText(
        FormatText("可兑换现金<color=#FF000D>{0}</color>元", PlainNumber(account().GetCanConvertMoney())));
    ctrl().showTips->SetText(FormatText("消耗{0}金币", account().GetCurrentGold()));
}

void Red2ConvertGoldWindow::Convert() {
    // Tested before the flag is set, so a press without gold doesn't lock the button.
    if (account().currentGold <= 0) return RedPacketGlobalConfig::ShowTips("金币不足");
    // Sets the flag and reads its old value in one step: a second press finds true and sends
    // nothing.
    if (std::exchange(isRequest, true)) return;
    controller().DataTracking("Red2SendConvertGoldMsg");
    CGConvertGold::Send()
        ->AddMessageEvent([](const GCConvertGold& reply) { reply.HandleResult(); })
        ->AddMessageEvent(*this, [this](const GCConvertGold&) { Close(); })
        ->AddErrorAction(*this, [this] { isRequest = false; });
}

}  // namespace reward
