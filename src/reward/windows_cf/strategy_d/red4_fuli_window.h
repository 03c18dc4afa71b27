#pragma once

// Welfare levels. Two buttons earn points, each with a daily allowance and a cool-down; points raise the
// level, and some levels unlock a withdrawal. The account takes new points at once, but the window shows them
// only when their flight has landed.

#include <vector>

#include "reward/core/services/red_packet_model.h"
#include "reward/windows_cf/strategy_d/red4_fuli_item.h"

namespace reward {

class CountData;
struct GCADCount;

struct Red4FuLiWindowCtrl : UICtrlBase {
    Text *topPlayerLevel = nullptr, *topProgressText = nullptr;
    Text *topProgressDesc1 = nullptr, *topProgressDesc2 = nullptr;
    Image* topProgressValue = nullptr;
    Red4FuLiItem* fuLiListItemClone = nullptr;
    Node* fuLiListView = nullptr;
    Button *closeBtn = nullptr, *getOneBtn = nullptr, *watchAdBtn = nullptr;
    Text *getOneRemainText = nullptr, *watchAdRemainText = nullptr;
    BIND_FIELDS(UICtrlBase, topPlayerLevel, topProgressValue, topProgressText, topProgressDesc1,
                topProgressDesc2, fuLiListItemClone, fuLiListView, closeBtn, getOneBtn, getOneRemainText,
                watchAdBtn, watchAdRemainText)
};

class Red4FuLiWindow : public Window<Red4FuLiWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

    // The points that the current level needs.
    static int GetCurrExp();

private:
    void RefreshFuliProgress();
    void RefreshCanMultiRemainTime();
    void RefreshNoMultiRemainTime();
    void RefreshCountData(const CountData& countdown);
    void RefreshCashList();
    void ShowMoveManager(int total);

    void OnGetOneClick();
    void OnWatchAdClick();
    // `accept` gets the reply whether or not the window is still open.
    static void Earn(Weak<Red4FuLiWindow> window, int adType, double price, void (*accept)(const GCADCount&));

    std::vector<Red4FuLiItem*> _red4FuLiItems;
    bool isSendMsg = false;
    int flightsUnderWay_ = 0;
};

class Red4FuLiModel : public RedPacketModel {
public:
    bool isOpen() const override;
    void MainBtnClickAction() override;
};

}  // namespace reward
