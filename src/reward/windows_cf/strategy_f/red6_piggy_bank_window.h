#pragma once

// The piggy bank gets a share of every packet, and may be emptied once a day without an advert.

#include "reward/windows_cf/strategy_f/red6_window_base.h"

namespace reward {

struct Red6PiggyBankWindowCtrl : Red6WindowCtrl {
    Text *moneyNum = nullptr, *desc = nullptr, *getTips = nullptr;
    Button* getBtn = nullptr;
    Color collectedTint = engine::kWhite;
    BIND_FIELDS(Red6WindowCtrl, moneyNum, desc, getTips, getBtn, collectedTint)
};

class Red6PiggyBankWindow
    : public Window<Red6PiggyBankWindowCtrl, UIOpenWindowParameterBase, Red6WindowBase> {
public:
    void OnLoadSuccess() override;
    bool isShowBanner() const override { return true; }

private:
    void GetBtnHandle();
};

}  // namespace reward
