/*
 * Shows the tickets in the piggy bank and whether they can be collected now. Collecting sends a
 * packet request of the PiggyBank kind and closes the window without waiting for the reply.
 */
#include "reward/windows_cf/strategy_f/red6_piggy_bank_window.h"

#include "reward/core/core.h"
#include "reward/core/net/red6_messages.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {

void Red6PiggyBankWindow::OnLoadSuccess() {
    Red6WindowBase::OnLoadSuccess();
    ctrl().moneyNum->SetText(account().GetShowExtraTicket());
    BindCloseButtons(ctrl());
    HideNativeAdvert();
    ctrl().getBtn->OnClick(*this, &Red6PiggyBankWindow::GetBtnHandle);

    const bool canCollect = account().canGetExtraTicket;
    ctrl().getBtn->image()->color = canCollect ? engine::kWhite : ctrl().collectedTint;
    ctrl().getTips->SetText(canCollect ? "立即领取" : "明日可领");
}

void Red6PiggyBankWindow::GetBtnHandle() {
    // The button is only tinted, not disabled, so an early press gets here and is told to come
    // back tomorrow.
    if (!account().canGetExtraTicket) return RedPacketGlobalConfig::ShowTips("请明日来领取!");
    TellFailure(CGRed6RequestRed::SendStaticMsg(Red6DividentType::PiggyBank, 0, "", 0));
    Close();
}

}  // namespace reward
