#pragma once

// Tells the player how level packets are earned. It pays nothing itself.

#include "reward/windows_cf/strategy_f/red6_window_base.h"

namespace reward {

struct Red6GamePassRewardWindowCtrl : UICtrlBase {
    Button *getBtn = nullptr, *DelayCloseBtn = nullptr, *closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, getBtn, DelayCloseBtn, closeBtn)
};

class Red6GamePassRewardWindow
    : public Window<Red6GamePassRewardWindowCtrl, UIOpenWindowParameterBase, Red6WindowBase> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    bool isShowBanner() const override { return true; }
};

}  // namespace reward
