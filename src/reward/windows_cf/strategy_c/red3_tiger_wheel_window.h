#pragma once

// The slot machine, which pops up by itself and pays up to 9.99 yuan for one interstitial advert.

#include <optional>

#include "reward/core/services/ui_behaviours.h"
#include "reward/windows_cf/strategy_c/red3_tiger_num_rotate.h"

namespace reward {

struct GCRed3Lottery;

// Lives on the main screen and decides when the slot machine pops up.
class Red3888CheckPlane : public Component {
public:
    Button* testBtn = nullptr;
    BIND_FIELDS(Component, testBtn)

    // Whether it may still be played today.
    static bool isOpen();
    void SetIsShow(bool show);

protected:
    void OnCreate() override;

private:
    Routine Watch();
    // Counts the seconds, and answers whether a pop-up is due.
    bool CheckShow(int seconds);

    double showCount = 0;
};

struct Red3TigerWheelWindowCtrl : UICtrlBase {
    Red3TigerNumRotate* FirstRotateItem = nullptr;
    Red3TigerNumRotate* SecondRotateItem = nullptr;
    Red3TigerNumRotate* ThirdRotateItem = nullptr;
    Button* startBtn = nullptr;
    RedPacketDelayCloseBtn* DelayCloseBtn = nullptr;
    BIND_FIELDS(UICtrlBase, FirstRotateItem, SecondRotateItem, ThirdRotateItem, startBtn, DelayCloseBtn)
};

class Red3TigerWheelWindow : public Window<Red3TigerWheelWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void Play();
    bool CanRotate() const { return !isRequest && !prizeCents_ && !IsClosed(); }
    void RequestMsg();
    void ReceiveMsg(const GCRed3Lottery* reply);
    Routine DoRotate(int cents);
    void GetReward();

    std::optional<int> prizeCents_;  // there is one play for each opening
    int overCount = 0;               // reels at rest
    bool isRequest = false;
};

}  // namespace reward
