/*
 * Picks one small withdrawal tier from the table and shows its picture, or hides the item when
 * none is left. RefreshItem does the work, called by canCashTipsEvent and by each main button
 * refresh. Both the item's button and the entry's main button open the withdrawal window.
 */
#include "reward/windows_cf/strategy_d/red4_cash_tips_model.h"

#include <cmath>
#include <optional>

#include "reward/core/core.h"

namespace reward {
namespace {

bool IsWorth(const NewCash1Template& tier, float yuan) {
    constexpr float kToleranceYuan = 0.01f;
    // Compares within a tolerance because 0.3 has no exact float: 0.295 counts as 0.3, 0.32 does
    // not.
    return std::abs(static_cast<float>(tier.cashAmount) - yuan) < kToleranceYuan;
}

// The first tier of 0.3 or 0.5 yuan that has withdrawals left, or else the last of 1 yuan.
std::optional<NewCash1Template> TierOnOffer() {
    std::optional<NewCash1Template> oneYuan;
    for (const NewCash1Template& tier : tables().DUserCashPage()) {
        if (tier.surplusCount < 1) continue;
        if (IsWorth(tier, 0.3f) || IsWorth(tier, 0.5f)) return tier;
        // Not returned at once: with 1 yuan listed before 0.5, the 0.5 tier must still win.
        if (IsWorth(tier, 1)) oneYuan = tier;
    }
    return oneYuan;
}

void OpenWithdrawal() {
    UI().OpenUI("Red2WithdrawWindow");
}

}  // namespace

void Red4CashTipsModel::AwakeAction() {
    _cashTipsItems = itemList->GetInChildren<Red4CashTipsItem>(true);
    _cashTipsItems->SetImg(cash3Img);
    _cashTipsItems->clickBtn->OnClick(&OpenWithdrawal);
    GlobalRedPacketManager::canCashTipsEvent->AddEventHandler(*this, &Red4CashTipsModel::RefreshItem);
    RedPacketModel::AwakeAction();
}

void Red4CashTipsModel::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    isInit = true;
    RefreshItem({});
}

void Red4CashTipsModel::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    OpenWithdrawal();
}

void Red4CashTipsModel::RefreshItem(const std::string&) {
    // The event is subscribed before the first refresh, so earlier events are ignored.
    if (!isInit) return;
    const auto tier = TierOnOffer();
    _cashTipsItems->node().SetActive(tier.has_value());
    if (!tier) return;
    // The last picture needs no test, since TierOnOffer returns only these three amounts.
    _cashTipsItems->SetImg(IsWorth(*tier, 0.3f) ? cash1Img : IsWorth(*tier, 0.5f) ? cash2Img : cash3Img);
    _cashTipsItems->SetGuideHandState(account().checkClockCashIdList(tier->GetId()));
}

}  // namespace reward
