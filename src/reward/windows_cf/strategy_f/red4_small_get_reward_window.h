#pragma once

// What a task of strategy D paid, with the offer to double it for a rewarded advert.

#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/double_offer.h"

namespace reward {

struct Red4SmallGetRewardWindowCtrl : UICtrlBase {
    Button *closeBtn = nullptr, *getBtn = nullptr;
    Node *redRewardObj = nullptr, *fuLiRewardObj = nullptr;
    Text *redRewardNum = nullptr, *fuLiRewardNum = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, getBtn, redRewardObj, fuLiRewardObj, redRewardNum, fuLiRewardNum)
};

class Red4SmallGetRewardWindow : public Window<Red4SmallGetRewardWindowCtrl, Red2GetCashRewardParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void GetDoubleReward();

    DoubleOffer offer_;
};

}  // namespace reward
