#pragma once

// The balance and the daily clock-in, with a scrolling row of one goal for each day.

#include "reward/core/services/same_item_list_manager.h"

namespace reward {

class Red2WalletGoalItem : public IListItem {
public:
    Text *dayText = nullptr, *desc = nullptr;
    Node *redPoint = nullptr, *haveFinishImg = nullptr, *noFinishImg = nullptr;
    Image* progressValue = nullptr;
    BIND_FIELDS(IListItem, dayText, desc, redPoint, haveFinishImg, noFinishImg, progressValue)

    void BlindUI() override;
};

struct Red2WalletWindowCtrl : UICtrlBase {
    Text *balanceText = nullptr, *clockTips = nullptr, *clockProgressTips = nullptr;
    Button *cashBtn = nullptr, *backBtn = nullptr;
    Image* clockTipsProgressValue = nullptr;
    engine::ScrollView* listScrollRect = nullptr;
    Node *goalList = nullptr, *adRect = nullptr;
    BIND_FIELDS(UICtrlBase, balanceText, clockTips, clockProgressTips, cashBtn, backBtn,
                clockTipsProgressValue, listScrollRect, goalList, adRect)
};

class Red2WalletWindow : public Window<Red2WalletWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

private:
    void RefreshMoney();
    void RefreshClock();
    void BuildGoalList();

    SameItemListManager sameItemSizeListManager;
};

}  // namespace reward
