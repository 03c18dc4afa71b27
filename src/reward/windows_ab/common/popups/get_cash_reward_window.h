#pragma once

// The common reward window: shows what was won and offers to double it for an advert. It can't be closed
// during its count of three.

#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {

struct GCDoubleReward;

struct Red2GetCashRewardWindowCtrl : UICtrlBase {
    Button *textCloseBtn = nullptr, *imageCloseBtn = nullptr, *adRewardBtn = nullptr;
    Text *getRewardTipsText = nullptr, *imageCloseCount = nullptr, *adBtnText = nullptr;
    Node *multiBg = nullptr, *adRect = nullptr, *passGameImg = nullptr, *guideHand = nullptr;

    Node* oneRewardObj = nullptr;
    Image* rewardIcon = nullptr;
    Text* rewardNum = nullptr;
    Sprite redPacketIcon, goldIcon;

    Node *twoRewardListObj = nullptr, *redRewardObj = nullptr, *fuLiRewardObj = nullptr;
    Text *redRewardNum = nullptr, *fuLiRewardNum = nullptr;

    BIND_FIELDS(UICtrlBase, textCloseBtn, imageCloseBtn, adRewardBtn, getRewardTipsText, imageCloseCount,
                adBtnText, multiBg, adRect, passGameImg, guideHand, oneRewardObj, rewardIcon, rewardNum,
                redPacketIcon, goldIcon, twoRewardListObj, redRewardObj, fuLiRewardObj, redRewardNum,
                fuLiRewardNum)
};

class Red2GetCashRewardWindow : public Window<Red2GetCashRewardWindowCtrl, Red2GetCashRewardParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void CloseWindow();

private:
    void ShowReward();
    void ShowPassOnly();
    Routine CountDown();
    void OnAdRewardBtnClick();
    void CloseDoubled(const GCDoubleReward& reply);
    static void ReceiveDoubleReward(Weak<Red2GetCashRewardWindow> window, const GCDoubleReward& reply);

    BannerPause banner_;
    AdvertClaim doubling_;
    bool isStartCount = false;
    bool isShowPassIcon = false;  // a level was passed and there is nothing to double
};

}  // namespace reward
