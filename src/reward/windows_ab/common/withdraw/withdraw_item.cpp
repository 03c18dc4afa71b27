/*
 * Fills one slot of the withdrawal window with a tier: the amount, corner tag, count badge and
 * click handler. Init copies the tier's row out of the cash page, and the helpers below read that
 * copy, so it has to be in place before they run; Clear empties the slot again. A weekly tier that
 * is used up also recounts its remaining days in OnFrame until the week is over.
 */
#include "reward/windows_ab/common/withdraw/withdraw_item.h"

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"

namespace reward {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr const char* kOnceAWeek = "每周一次";

// Under the other strategies each tier is paid once.
bool TiersRepeat() {
    return IsStrategy("DF");
}

}  // namespace

void Red2WithdrawItem::OnCreate() {
    clickBtn->OnClick(*this, &Red2WithdrawItem::ExecuteClickAction);
}

void Red2WithdrawItem::Init(int position, ClickAction clickAction) {
    id = position;
    newCash1Template = tables().GetCashPage().at(position);
    moneyNum->SetText(RedPacketUtils::GetMoneySHow2(newCash1Template->cashAmount) + "元");
    ShowRemainCount();
    // canCashList holds cash page positions, so the hand appears just when the first position is
    // payable.
    isShowGuide = id == 0 && std::ranges::count(controller().canCashList, 0) > 0;
    guideHand->SetActive(isShowGuide);

    const bool usedUp = IsUsedUp();
    clickBtn->SetInteractable(!usedUp);
    tips->SetText(usedUp ? "已提现" : CornerText());
    cornBg->color = usedUp ? kGrey : kRed;
    cornBg->node().SetActive(!tips->text().empty());
    // A repeating tier that is used up keeps its handler, so ExecuteClickAction can still select
    // it although the button itself is off.
    clickAction_ = usedUp && !TiersRepeat() ? nullptr : std::move(clickAction);
    SetChoseState(false);
}

void Red2WithdrawItem::Clear() {
    newCash1Template.reset();
    clickAction_ = nullptr;
    node().SetActive(false);
}

void Red2WithdrawItem::Refresh() {
    choseBg->color = isBeChose ? kRed : engine::kWhite;
}

void Red2WithdrawItem::SetChoseState(bool chosen) {
    isBeChose = chosen;
    if (chosen) guideHand->SetActive(false);
    Refresh();
}

void Red2WithdrawItem::ExecuteClickAction() {
    // The copy keeps the handler alive if the call leads to Init or Clear replacing clickAction_.
    if (const ClickAction action = clickAction_) action(*this);
}

bool Red2WithdrawItem::isShowRemainCount() const {
    if (!newCash1Template) return false;
    const int left = newCash1Template->GetSurplusCount();
    // Under D the last remaining time is left to the corner tag, so the count starts at 2.
    if (IsStrategy("D")) return left >= 2;
    return IsStrategy("F") && (IsWeekly() || left > 0);
}

bool Red2WithdrawItem::IsWeekly() const {
    return IsStrategy("F") && newCash1Template->cashIdType == NewCash1Template::kWeeklyIdType;
}

bool Red2WithdrawItem::IsUsedUp() const {
    if (TiersRepeat()) return newCash1Template->GetSurplusCount() == 0;
    return account().checkCashIdList(newCash1Template->GetId());
}

std::string Red2WithdrawItem::CornerText() const {
    const NewCash1Template& tier = *newCash1Template;
    bool shown = IsStrategy("E");
    if (IsStrategy("B")) shown = tier.cashType == NewCash1Template::kNewcomerType;
    // Besides id 0, the tag marks the tier right after a paid one: with ids 0 and 1 paid, id 2 has
    // it and id 3 doesn't.
    if (IsStrategy("C"))
        shown = tier.GetId() == 0 || (tier.GetId() > 0 && account().checkCashIdList(tier.GetId() - 1));
    if (TiersRepeat()) shown = tier.GetSurplusCount() == 1;
    return shown ? tier.GetTips() : "";
}

void Red2WithdrawItem::ShowRemainCount() {
    const int left = newCash1Template->GetSurplusCount();
    remainCountTips->node().SetActive(isShowRemainCount());
    remainCountTips->sprite = IsWeekly() ? purpleTipsBg : redTipsBg;
    remainCount->SetText(IsWeekly() ? kOnceAWeek : FormatText("剩余{0}次", left));
    isShowTimeDown = IsWeekly() && left <= 0;
    // At once, since the conditions quote the days left.
    if (isShowTimeDown) RefreshTimeDown();
}

void Red2WithdrawItem::OnFrame() {
    if (isShowTimeDown) RefreshTimeDown();
}

void Red2WithdrawItem::RefreshTimeDown() {
    const int64_t endMillis = controller().Red6EveryWeekCashData.overTime;
    const int64_t nowMillis = Rt().clock().NowMillis();
    isShowTimeDown = endMillis > nowMillis;
    if (!isShowTimeDown) return remainCount->SetText(kOnceAWeek);
    // Whole days, rounded down: 3 days and 5 hours left reads 3天.
    timeDownStr = std::to_string((endMillis - nowMillis) / framework::GameUtils::DAY_IN_MILLIS) + "天";
    remainCount->SetText(timeDownStr + "后提现");
}

}  // namespace reward
