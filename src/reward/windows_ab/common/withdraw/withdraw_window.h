#pragma once

// Where the player turns the balance into a payment to WeChat: picks an amount, reads what it still asks
// for, and sends the request. The core applies the reply and refreshes this window.

#include <vector>

#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_ab/common/withdraw/withdraw_item.h"

namespace reward {

class CountData;
struct WithdrawConditions;

struct Red2WithdrawWindowCtrl : UICtrlBase {
    Button *backBtn = nullptr, *cashRecordBtn = nullptr;

    // The balance; one of the three panels is shown.
    Node *onlyMoneyObj = nullptr, *MoneyAndGoldObj = nullptr, *TicketPlane = nullptr;
    Text *balanceText = nullptr, *moneyBalanceText = nullptr, *goldBalanceText = nullptr;
    Text *convertTipsText = nullptr, *ticketBalanceText = nullptr, *ticketMoneyText = nullptr;
    Button* convertBtn = nullptr;

    // The payee.
    Button *bindWXBtn = nullptr, *playerInfoBtn = nullptr;
    Image* cashWXIcon = nullptr;
    Text* cashWXName = nullptr;

    // The two chances that run out.
    Node *lotteryPlane = nullptr, *lotteryPlaneGuideHand = nullptr, *chancePlane = nullptr;
    Text *cashLotteryDesc = nullptr, *cashLotteryBtnDesc = nullptr;
    Text *cashChanceDesc = nullptr, *cashChanceBtnDesc = nullptr;
    Image *cashLotteryValue = nullptr, *cashChanceValue = nullptr;
    Button *lotteryBtn = nullptr, *chanceBtn = nullptr;

    Node *getCashList = nullptr, *GetCashHandClickEffect = nullptr;
    Button* getCashBtn = nullptr;

    // The selected tier's conditions.
    Node *explainPlane = nullptr, *dakaExplainPlane = nullptr, *newbieExplainPlane = nullptr;
    Node* explainDescPlane = nullptr;
    Text *dakaExplainTitle = nullptr, *dakaExplainDesc = nullptr;
    Text *dakaExplainProgressDesc = nullptr, *dakaExplainStateDesc = nullptr;
    Image *dakaExplainProgressValue = nullptr, *dakaExplainStateBg = nullptr;
    Text *newbieExplainTitle = nullptr, *newbieExplainDesc = nullptr, *explainDescText = nullptr;

    void Bind(Binder& bind) override;
    void ShowConditions(const WithdrawConditions& conditions);
};

class Red2WithdrawWindow : public Window<Red2WithdrawWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;
    void CloseWindow();

private:
    void ShowBalancePanel();
    void BindButtons();
    void Subscribe();

    void RefreshPlane();
    void RefreshMoney();
    void RefreshGold();
    void RefreshTicket();
    void RefreshHeadIcon();
    void RefreshCashList();
    void RefreshSubPlane();
    void RefreshExplainPlane();
    void RefreshCashChanceTime(const CountData& countdown);
    void RefreshLotteryPlane();
    void RefreshChancePlane();
    void CheckLotteryPlaneGuide();

    void ChooseFirstTier();
    void OnClickWithDrawItem(Red2WithdrawItem& item);
    void OnGetCashBtnClick();
    void SendWithdrawal();

    std::vector<Red2WithdrawItem*> withdrawItems;
    Red2WithdrawItem* lastChose = nullptr;  // always a slot that has a tier
    bool isFirstOpen = true;
    BannerPause banner_;
};

}  // namespace reward
