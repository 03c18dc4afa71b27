#pragma once

// The cash task: so many packets earn one more withdrawal of the smallest tier.

#include "reward/windows_cf/strategy_f/red6_window_base.h"

namespace reward {

struct Red6CashTaskWindowCtrl : Red6WindowCtrl {
    Text *rewardDesc = nullptr, *progressDesc = nullptr, *progressValue = nullptr, *getBtnDesc = nullptr;
    Image* progressImg = nullptr;
    Button* getBtn = nullptr;
    Sprite completeImg, unCompleteImg;
    BIND_FIELDS(Red6WindowCtrl, rewardDesc, progressDesc, progressValue, getBtnDesc, progressImg, getBtn,
                completeImg, unCompleteImg)
};

class Red6CashTaskWindow : public Window<Red6CashTaskWindowCtrl, UIOpenWindowParameterBase, Red6WindowBase> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    bool isShowBanner() const override { return true; }

private:
    void RefreshProgress();
    void OnGetBtnClick();

    int64_t remainCount = 0;
};

struct Red6AddCashNumWindowCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn)
};

// Says that the task has paid, and leads on to the next one.
class Red6AddCashNumWindow : public Window<Red6AddCashNumWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
