#pragma once

// Strategy D's reward window. A reward that may be multiplied holds the window open for two seconds; closing
// without the video counts towards an interstitial.

#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/double_offer.h"
#include "reward/windows_ab/common/shared/guide_hand.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {

struct Red4GetCashRewardWindowCtrl : UICtrlBase {
    Text *redMoneyText = nullptr, *closeDesc = nullptr, *doubleDesc = nullptr, *balanceText = nullptr;
    Button *closeBtn = nullptr, *doubleBtn = nullptr;
    Red3GuideHand* guideHand = nullptr;
    BIND_FIELDS(UICtrlBase, redMoneyText, closeBtn, closeDesc, doubleBtn, doubleDesc, balanceText, guideHand)
};

class Red4GetCashRewardWindow : public Window<Red4GetCashRewardWindowCtrl, Red2GetCashRewardParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void CloseWindow();

private:
    Routine startCount();
    void OnCloseClick();
    void OnMultiplyClick();

    BannerPause banner_;
    DoubleOffer offer_;
    bool isStartCount = false;
};

}  // namespace reward
