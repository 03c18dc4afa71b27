/*
 * Keeps the cash and gold bars in step with the player's balances. AwakeAction subscribes to the
 * change events and RefreshMainBtnState fills the bar; both lead to the Refresh methods, which
 * hand a balance to RollTo. BalanceBar then draws through the subclass's Show, once at the start
 * and again on each frame in which the number still moves.
 */
#include "reward/windows_ab/common/top_bars/top_planes.h"

#include <cmath>

#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace reward {

void BalanceBar::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    UI().OpenUI("Red2WithdrawWindow");
}

void BalanceBar::RollTo(double balance) {
    balance_.RollTo(balance);
    // A first fill jumps to its value, after which Advance reports rest and OnFrame draws nothing,
    // so the text must be set here.
    Show(balance_.shown());
}

void BalanceBar::OnFrame() {
    if (balance_.Advance(Rt().clock().delta())) Show(balance_.shown());
}

void Red2CashTopPlane::AwakeAction() {
    bg->SetActive(false);
    GCNewLogin::currMoneyChange->AddEventHandler(*this, &Red2CashTopPlane::RefreshMoney);
    RedPacketFEvent::CurrTicketChange->AddEventHandler(*this, &Red2CashTopPlane::RefreshTicket);
    GlobalRedPacketManager::playerHeadIconChange->AddEventHandler(*this, &Red2CashTopPlane::RefreshHeadIcon);
    GlobalRedPacketManager::canCashTipsEvent->AddEventHandler(*this, &Red2CashTopPlane::RefreshCashTips);
    // The event tells only of later changes, so the present text is fetched once by hand.
    RefreshCashTips(controller().canCashTips);
    BalanceBar::AwakeAction();
}

void Red2CashTopPlane::RefreshMainBtnState() {
    BalanceBar::RefreshMainBtnState();
    bg->SetActive(true);
    RefreshHeadIcon();
    // Both refreshes are called, but the strategy lets just one of them through.
    RefreshTicket();
    RefreshMoney();
}

void Red2CashTopPlane::OnEnable() {
    // Listed only while enabled, so that rewards don't fly to a hidden bar.
    Hooks().cashBars.Add(node());
}

void Red2CashTopPlane::OnDisable() {
    Hooks().cashBars.Remove(node());
}

void Red2CashTopPlane::Show(double yuan) {
    // 1.5 reads "1.500元" under strategy F and "1.50元" otherwise.
    moneyText->SetText(FixedNumber(yuan, IsStrategy("F") ? 3 : 2) + "元");
}

void Red2CashTopPlane::RefreshMoney() {
    // Under F the bar shows the tickets' worth, and a change of money must not roll it to the
    // other balance.
    if (!IsStrategy("F")) RollTo(CGBase::GetPlayerMoney());
}

void Red2CashTopPlane::RefreshTicket() {
    if (IsStrategy("F")) RollTo(account().CurrentMoney());
}

void Red2CashTopPlane::RefreshHeadIcon() {
    // Without an icon the present sprite stays.
    if (controller().playerHeadIcon) headIcon->sprite = controller().playerHeadIcon;
}

void Red2CashTopPlane::RefreshCashTips(const std::string& text) {
    cashTipsText->SetText(text);
    cashTipsObj->SetActive(isShowCashTips && IsStrategy("CD") && !text.empty());
}

bool Red2GoldTopPlane::isOpen() const {
    return RedPacketGlobalConfig::HaveGold();
}

void Red2GoldTopPlane::AwakeAction() {
    GCNewLogin::currGoldChange->AddEventHandler(*this, &Red2GoldTopPlane::RefreshGold);
    BalanceBar::AwakeAction();
}

void Red2GoldTopPlane::RefreshMainBtnState() {
    BalanceBar::RefreshMainBtnState();
    RefreshGold();
}

void Red2GoldTopPlane::OnEnable() {
    Hooks().goldBars.Add(node());
}

void Red2GoldTopPlane::OnDisable() {
    Hooks().goldBars.Remove(node());
}

void Red2GoldTopPlane::Show(double gold) {
    // Cut to whole coins before formatting, so a roll passing 99.7 reads 99 and not yet 100.
    goldText->SetText(FixedNumber(std::trunc(gold), 0));
}

void Red2GoldTopPlane::RefreshGold() {
    RollTo(static_cast<double>(CGBase::GetPlayerGold()));
}

}  // namespace reward
