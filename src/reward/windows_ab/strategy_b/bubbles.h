#pragma once

// Bubbles drift over the main screen while the account has a reward in them. A packet pays at a tap; a box
// has to be hammered open in its own window.

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

class Red2BubblePlane : public Component {
public:
    Button* clickBtn = nullptr;
    Node* moveBox = nullptr;  // only its size counts
    engine::Curve scaleCurve;
    Red2BubbleType red2BubbleType = Red2BubbleType::redPacket;
    float bubbleRadius = 50;
    BIND_FIELDS(Component, clickBtn, moveBox, scaleCurve, red2BubbleType, bubbleRadius)

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // How far the bubble's centre may go from the middle.
    Vec2 Reach() const;
    void StartBreathing();
    void RefreshShowState(Red2BubbleType changed);
    void SetPlaneActive(bool active);
    Vec2 BorderCheck(Vec2 start, Vec2 move);
    void OnTap();

    Vec2 moveDir{1, 0};
};

struct Red2OpenBoxWindowCtrl : UICtrlBase {
    Image* progressValue = nullptr;
    Button *openBtn = nullptr, *closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, progressValue, openBtn, closeBtn)
};

class Red2OpenBoxWindow : public Window<Red2OpenBoxWindowCtrl> {
public:
    void OnLoadSuccess() override;

private:
    void SetProgress(float progress);
    void Update();
    void Hammer();

    float currProgress = 0;
    bool isStart = true;     // the bar drains
    bool isRequest = false;  // the box is asked for, or has paid
};

}  // namespace reward
