/*
 * Fills a scrolling list with the player's money history. The window asks for one of two records,
 * chosen by strategy F, stores the reply in that message's static holder and then builds the rows.
 * The rows get no data of their own: each looks up its entry in the stored reply by index. The
 * strategy test in the window and the one in the row must therefore agree.
 */
#include "reward/windows_ab/common/account/cash_record_window.h"

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/windows_ab/common/shared/reward_text.h"

namespace reward {
namespace {

constexpr float kRowHeight = 170, kRowWidth = 1080;
constexpr int kWithdrawalRecord = 7, kGoldSpentRecord = 24;  // of recordType

// "2024-3-9 14:05:00".
std::string RecordTime(int64_t millis) {
    using namespace std::chrono;
    // Flooring to days splits the moment into a calendar date and the time since midnight. Month
    // and day get no leading zero, so March 9th reads 3-9.
    const framework::DateTime time = ConvertTimeMillis(millis);
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    return FormatText("{0}-{1}-{2} {3}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                      framework::GameUtils::formatLeftTime((time - midnight).count()));
}

// A negative type is gold earned and a type that matches no test is money earned: type -1 gives
// 金币+, type 7 gives ￥- and type 3 gives ￥+.
std::string AmountText(const MoneyRecordEntity& entry) {
    const std::string gold = FixedNumber(entry.param, 0), yuan = FixedNumber(entry.param, 2);
    if (entry.recordType == kGoldSpentRecord) return "<color=#00FF00>金币" + gold + "</color>";
    if (entry.recordType == kWithdrawalRecord) return "<color=#00FF00>￥-" + yuan + "</color>";
    return entry.recordType < 0 ? "金币+" + gold : "￥+" + yuan;
}

}  // namespace

void Red2CashRecordListItem::BlindUI() {
    const bool withdrawalsOnly = IsStrategy("F");
    moneyPlane->SetActive(!withdrawalsOnly);
    ticketPlane->SetActive(withdrawalsOnly);

    const size_t index = listData->index;
    if (withdrawalsOnly) {
        const auto& entries = GCDivideRecord::Instance->dividentRecord;
        // A row past the end of the stored list keeps its texts: with 3 entries, index 3 shows
        // nothing new.
        if (index < entries.size()) Show(entries[index]);
    } else {
        // The index counts in the reversed list, so row 0 is not entry 0 of moneyRecord.
        const auto entries = GCMoneyRecord::gcMoneyRecord->getMoneyRecordReverse();
        if (index < entries.size()) Show(entries[index]);
    }
}

void Red2CashRecordListItem::Show(const DividentRecordEntity& entry) {
    titleText->SetText("微信提现");
    dateText->SetText(RecordTime(entry.createTime));
    ticketText->SetText("<color=#FF0000>" + YuanText(entry.param) + "</color>");
}

void Red2CashRecordListItem::Show(const MoneyRecordEntity& entry) {
    // The same split between gold and yuan as in AmountText; a new gold type has to be added in
    // both places.
    const bool isGold = entry.recordType < 0 || entry.recordType == kGoldSpentRecord;
    titleText->SetText(MoneyRecordEntity::GetRecordDesc(entry.recordType));
    dateText->SetText(RecordTime(entry.createTime));
    numText->SetText(AmountText(entry));
    balanceText->SetText(isGold ? GoldText(entry.balance) : YuanText(entry.balance));
}

void Red2CashRecordWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().backBtn->OnClick(*this, &Red2CashRecordWindow::Close);
    if (IsStrategy("F")) {
        CGDivideRecord::Send()->AddMessageEvent(*this, [this](const GCDivideRecord& reply) {
            // Stored before FillList, because BlindUI reads the entries from here and not from the
            // reply.
            GCDivideRecord::Instance = reply;
            FillList(reply.dividentRecord.size());
        });
    } else {
        CGMoneyRecord::Send()->AddMessageEvent(*this, [this](const GCMoneyRecord& reply) {
            GCMoneyRecord::gcMoneyRecord = reply;
            FillList(reply.moneyRecord.size());
        });
    }
}

void Red2CashRecordWindow::OnClose() {
    sameItemSizeListManager.ClearList();
    WindowBase::OnClose();
}

// The manager is given the scroll view first, then one item for each entry, and InitList comes
// last. With 0 entries the note shows over an empty list.
void Red2CashRecordWindow::FillList(size_t entries) {
    LogInfo(FormatText("The record has {0} entries", entries));
    ctrl().emptyNote->SetActive(entries == 0);
    sameItemSizeListManager.InitData(*ctrl().listScrollRect, false);
    for (size_t i = 0; i < entries; ++i) {
        sameItemSizeListManager.AddListItem({"Prefabs/Red2CashRecordListItem", kRowHeight, kRowWidth});
    }
    sameItemSizeListManager.InitList();
}

}  // namespace reward
