#pragma once

// The 100 wheel of strategies C and D. Its chances come from watched adverts, and it pays lucky stars.

#include "reward/windows_cf/strategy_c/draw_wheel_window.h"

namespace reward {

class Red3Wheel100Item : public DrawWheelItem {
public:
    void Init(size_t index) override;
};

struct Red3Get100WindowCtrl : DrawWheelCtrl {
    Text* countTips = nullptr;
    Text* progressText = nullptr;
    Text* startBtnTips = nullptr;
    Image* progressValue = nullptr;
    Node* guideHand = nullptr;
    BIND_FIELDS(DrawWheelCtrl, countTips, progressText, startBtnTips, progressValue, guideHand)
};

class Red3Get100Window : public Window<Red3Get100WindowCtrl, UIOpenWindowParameterBase, DrawWheelWindow> {
public:
    void OnLoadSuccess() override;

private:
    Wheel wheel() const override;
    void RefreshProgress() override;
    void RefreshRemainCount() override;
};

}  // namespace reward
