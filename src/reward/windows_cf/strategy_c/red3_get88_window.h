#pragma once

// The 88 wheel. Its chances come from the countdown packet, and its cash adds up towards 88 yuan.

#include "reward/windows_cf/strategy_c/draw_wheel_window.h"

namespace reward {

class Red3Wheel88Item : public DrawWheelItem {
public:
    Node* tips = nullptr;  // marks the grand prize
    BIND_FIELDS(DrawWheelItem, tips)

    void Init(size_t index) override;
};

struct Red3Get88WindowCtrl : DrawWheelCtrl {
    Button* cashBtn = nullptr;
    Button* goGetCountBtn = nullptr;
    Text* balanceText = nullptr;
    Text* lotteryCountText = nullptr;
    Text* lotteryCountTipsText = nullptr;
    Node* red3GuideHand = nullptr;
    Color labelColor, usedUpTint;
    BIND_FIELDS(DrawWheelCtrl, cashBtn, goGetCountBtn, balanceText, lotteryCountText, lotteryCountTipsText,
                red3GuideHand, labelColor, usedUpTint)
};

class Red3Get88Window : public Window<Red3Get88WindowCtrl, UIOpenWindowParameterBase, DrawWheelWindow> {
public:
    void OnLoadSuccess() override;

private:
    Wheel wheel() const override;
    void CloseWindow() override;
    void RefreshProgress() override;
    void RefreshRemainCount() override;

    void OnCashBtnPressed();
    void GoGetChances();
};

}  // namespace reward
