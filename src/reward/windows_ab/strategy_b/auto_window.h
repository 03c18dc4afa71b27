#pragma once

// Stays open over the main screen and carries the entries of strategy B, which look after themselves.

#include "reward/windows_ab/strategy_b/lottery_window.h"
#include "reward/windows_ab/strategy_b/red_rain.h"
#include "reward/windows_ab/strategy_b/sign_window.h"

namespace reward {

struct Red2AutoWindowCtrl : UICtrlBase {
    Red2SignPlane* red2SignPlane = nullptr;
    Red2RedRainPlane* red2RedRainPlane = nullptr;
    Red2LotteryPlane* red2LotteryPlane = nullptr;
    Button *cashBtn = nullptr, *gamePassBtn = nullptr;
    BIND_FIELDS(UICtrlBase, red2SignPlane, red2RedRainPlane, red2LotteryPlane, cashBtn, gamePassBtn)
};

class Red2AutoWindow : public Window<Red2AutoWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
