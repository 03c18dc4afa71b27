#pragma once

// Floating packets. A press pops a bubble and offers its packet; each level packet brings one bubble back.
// Which ones are popped is kept between runs.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class Red6BubbleRed : public Component {
public:
    Button* mainBtn = nullptr;
    engine::Curve animationCurve;
    float upDis = 100;
    float animDuration = 1;
    BIND_FIELDS(Component, mainBtn, animationCurve, upDis, animDuration)

    void SetIndex(int position) { index = position; }

protected:
    void OnCreate() override;

private:
    void Pop();

    int index = 0;
};

class Red6BubblePlane : public RedPacketModel {
public:
    // The plane created last, or null.
    static Red6BubblePlane* Instance() { return instance->get(); }
    static bool GetBubbleShowState(int index);
    static void SetBubbleShowState(int index, bool isShown);

    bool isOpen() const override;
    void AwakeAction() override;
    void RefreshMainBtnState() override;

    void RefreshState();
    void CloseBubble(int index);
    void ShowBubble(int index);
    void AddBubble();

private:
    static inline PerRun<Weak<Red6BubblePlane>> instance;

    std::vector<Red6BubbleRed*> red6BubbleReds;
};

}  // namespace reward
