#pragma once

// Strategy C's reward pop-up: the money just received, and perhaps an extra for a video.

#include "reward/core/net/pass_messages.h"
#include "reward/core/services/ui_behaviours.h"
#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {

struct Red3GetRedPacketRewardWindowCtrl : UICtrlBase {
    Text* moneyNum = nullptr;
    Text* doubleText = nullptr;
    Button* doubleBtn = nullptr;
    Button* normalCloseBtn = nullptr;
    Button* DelayCloseBtn = nullptr;  // declines the extra
    Node* adRect = nullptr;
    Node* allParent = nullptr;
    Node* title = nullptr;
    Vec2 allParentAboveAdvert{0}, titleAboveAdvert{0};  // where the two go to make room
    BIND_FIELDS(UICtrlBase, moneyNum, doubleText, doubleBtn, normalCloseBtn, DelayCloseBtn, adRect, allParent,
                title, allParentAboveAdvert, titleAboveAdvert)
};

class Red3GetRedPacketRewardWindow
    : public Window<Red3GetRedPacketRewardWindowCtrl, Red3GetRedPacketRewardParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void OfferExtra();
    void MakeRoomForAdvert();
    void AfterDelay(float seconds, Action action);

    void OnDoubleClick();
    void OnNormalCloseClick();
    void OnDelayCloseClick();
    static void ReceiveDoubleReward(Weak<Red3GetRedPacketRewardWindow> window, const GCDoubleReward& reply);
    void PaceInterstitial() const;

    BannerPause banner_;
    bool isNormalBtnClick = false;  // the extra was declined
    AdvertClaim doubling_;
};

struct Red3ForceNativeWindowCtrl : UICtrlBase {
    Node* adRect = nullptr;
    RedPacketDelayCloseBtn* closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, adRect, closeBtn)
};

// A native advert with a delayed close button, for a host to open.
class Red3ForceNativeWindow : public Window<Red3ForceNativeWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace reward
