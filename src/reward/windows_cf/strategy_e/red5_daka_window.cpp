/*
 * Builds one row for each cash tier and fills the rows from the account. A withdrawal started in a
 * row raises the check-in progress event when it succeeds, and the window listens for that event
 * to fill all its rows again. Each row keeps a copy of its tier and a canCash flag from the last
 * fill, and a click acts on those rather than on the table.
 */
#include "reward/windows_cf/strategy_e/red5_daka_window.h"

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_e/check_in_tier.h"

namespace reward {

void Red5DaKaItem::SetIndex(size_t index) {
    const auto& tiers = tables().clockCashPage;
    node().SetActive(index < tiers.size());
    if (index >= tiers.size()) return;

    currCashPage = tiers[index];
    const int days = currCashPage.conditionValue0;
    const bool isWithdrawn = account().checkCashIdList(currCashPage.GetId());
    // A withdrawn tier still passes the day test, so the withdrawn state has to be checked as
    // well, or the row would offer it again.
    canCash = !isWithdrawn && IsTierReached(currCashPage);

    title->SetText(fmt::format("{}日打卡提现", days));
    tips->SetText(isWithdrawn ? "已提现" : TierConditionText(currCashPage));
    progress->fillAmount = isWithdrawn ? 1 : Progress(account().totalClock, days);
    canCashPlane->SetActive(canCash);
    haveCashPlane->SetActive(isWithdrawn);
    cashNum->SetText(RedPacketUtils::GetMoneySHow2(currCashPage.cashAmount) + "<size=50>元</size>");
}

void Red5DaKaItem::OnCashHandle() {
    if (!canCash) {
        // SetIndex has already put the reason in this text, either that the tier is withdrawn or
        // what it still takes.
        RedPacketGlobalConfig::ShowTips(tips->text());
    } else if (!account().isBindWX()) {
        UI().OpenUI("Red2BindWXWindow");
    } else {
        // The reply handler captures nothing, so it needs neither the row nor the window to be
        // there still when the answer comes.
        CGWechatCash::SendStaticMsg(
            currCashPage.GetId(), [] { GlobalRedPacketManager::DaKaProgressChangeEvent->BroadCastEvent(); });
    }
}

void Red5DaKaWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &Red5DaKaWindow::Close);
    // The rows come first, because InitList walks the rows that were made, not the table.
    CreateRows();
    InitList();
    GlobalRedPacketManager::DaKaProgressChangeEvent->AddEventHandler(*this, &Red5DaKaWindow::InitList);
    HideNativeAdvert();
}

void Red5DaKaWindow::OnClose() {
    WindowBase::OnClose();
    // Takes back the subscription made on load, so that a closed window is no longer redrawn.
    GlobalRedPacketManager::DaKaProgressChangeEvent->RemoveEventHandler(*this, &Red5DaKaWindow::InitList);
}

void Red5DaKaWindow::InitList() {
    for (size_t i = 0; i < _red5DaKaItems.size(); ++i) _red5DaKaItems[i]->SetIndex(i);
    const GCNewLogin& player = account();
    ctrl().progressPlaneTitle->SetText(
        fmt::format("打卡必得微信红包，已打卡<color=#FF0000>{}</color>天", player.totalClock));
    ctrl().progressPlaneTips->SetText(
        FormatText(texts().DaKaProgressPlaneTips2, player.todayPassCount, player.perClockNeedPass));
}

void Red5DaKaWindow::CreateRows() {
    for (size_t i = 0; i < tables().clockCashPage.size(); ++i) {
        Red5DaKaItem& row = engine::Clone(*ctrl().dakaItemTemplate, ctrl().listTrans);
        row.node().name = fmt::format("tier{}", i);
        _red5DaKaItems.push_back(&row);
    }
}

}  // namespace reward
