#pragma once

// One draw on a wheel of cells: the cash draw of strategy B, or the ten-day turntable of strategy D. The
// server picks the prize, and the account shows it only once the lit cell has stopped.

#include "reward/core/state/count_data.h"
#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/wheel_run.h"

namespace reward {

class Red2ChanceLotteryItem : public Component {
public:
    Node* choseImg = nullptr;
    Text *moneyNum = nullptr, *titleText = nullptr;
    Image* icon = nullptr;
    Sprite packetIcon, cashIcon;
    BIND_FIELDS(Component, choseImg, moneyNum, titleText, icon, packetIcon, cashIcon)

    // A cell whose row is missing stays blank.
    void Init(size_t id, int type);
    void SetIsChose(bool isChose) { choseImg->SetActive(isChose); }

private:
    template <class Row>
    void ShowRow(const std::vector<Row>& page, size_t id);
};

struct Red2ChanceLotteryWindowCtrl : UICtrlBase {
    Button *backBtn = nullptr, *startBtn = nullptr;
    Text* tipsText = nullptr;
    Node *lightList = nullptr, *lotteryList = nullptr;
    BIND_FIELDS(UICtrlBase, backBtn, startBtn, tipsText, lightList, lotteryList)
};

struct ChancePrize {
    int cell = 0;
    Action store;  // puts it into the account
    std::shared_ptr<Red2OtherRewardWindowParameterBase> message;
};

class Red2ChanceLotteryWindow : public Window<Red2ChanceLotteryWindowCtrl, Red2ChanceLotteryParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    bool isBusy() const { return isRequest || run_.isRunning(); }
    void CloseWindow();
    void OnTurnWheelHandle();
    template <class Draw>
    void RequestWheel();
    void StartWheel(ChancePrize prize);
    void RefreshWheel(int litCell);
    void GetReward();
    void StorePrize();
    void RefreshTimeTips(const CountData& countdown);

    std::vector<Red2ChanceLotteryItem*> chanceLotteryItems;
    bool isRequest = false;
    WheelRun run_;
    ChancePrize prize_;
};

struct Red2CashLotteryExplainWindowCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    Text* explainDesc = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, explainDesc)
};

class Red2CashLotteryExplainWindow : public Window<Red2CashLotteryExplainWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
