/*
 * Declares the record window and the row it repeats. The window owns the list manager and decides
 * how many rows there are, while a row picks its own entry in BlindUI.
 */
#pragma once

// The player's earnings and withdrawals as the server has them; under strategy F the withdrawals alone.

#include "reward/core/services/same_item_list_manager.h"

namespace reward {

struct DividentRecordEntity;
struct MoneyRecordEntity;

class Red2CashRecordListItem : public IListItem {
public:
    Text *titleText = nullptr, *dateText = nullptr;
    // BlindUI shows exactly one of the two: ticketPlane under strategy F, moneyPlane otherwise.
    Node *moneyPlane = nullptr, *ticketPlane = nullptr;
    Text *numText = nullptr, *balanceText = nullptr, *ticketText = nullptr;
    BIND_FIELDS(IListItem, titleText, dateText, moneyPlane, ticketPlane, numText, balanceText, ticketText)

    void BlindUI() override;

private:
    // Fills ticketText; the overload below fills numText and balanceText instead.
    void Show(const DividentRecordEntity& entry);
    void Show(const MoneyRecordEntity& entry);
};

struct Red2CashRecordWindowCtrl : UICtrlBase {
    engine::ScrollView* listScrollRect = nullptr;
    Button* backBtn = nullptr;
    Node* emptyNote = nullptr;
    BIND_FIELDS(UICtrlBase, listScrollRect, backBtn, emptyNote)
};

class Red2CashRecordWindow : public Window<Red2CashRecordWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void FillList(size_t entries);

    // Filled once the server has replied, and cleared in OnClose.
    SameItemListManager sameItemSizeListManager;
};

}  // namespace reward
