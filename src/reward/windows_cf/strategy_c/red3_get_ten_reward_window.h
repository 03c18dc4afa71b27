/*
 * Couples a prize view that pops in with the window that holds a row of such views.
 */
#pragma once

// Reveals the prizes of a wheel's draw one after another.

#include "reward/core/window_params.h"
#include "reward/windows_cf/strategy_c/draw_wheel_window.h"

namespace reward {

class Reward3Get100RewardItem : public DrawPrizeView {
public:
    void Init(const SingleDrawTemplate& prize);
};

struct Red3GetTenRewardWindowCtrl : UICtrlBase {
    Button* confirmBtn = nullptr;
    Node* rewardList = nullptr;
    BIND_FIELDS(UICtrlBase, confirmBtn, rewardList)
};

class Red3GetTenRewardWindow : public Window<Red3GetTenRewardWindowCtrl, Red3GetTenRewardParams> {
public:
    void OnLoadSuccess() override;

private:
    Routine Reveal(std::vector<SingleDrawTemplate> prizes);
    void Confirm();

    // Collected from the children of rewardList on load; Reveal pairs it with the prizes by index,
    // so its order is the order of appearance.
    std::vector<Reward3Get100RewardItem*> _rewardItems;
    bool isHaveRedPacket = false;
};

}  // namespace reward
