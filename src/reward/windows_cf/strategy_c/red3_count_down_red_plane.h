#pragma once

// The red packet on a countdown. Each one pays money and chances on the 88 wheel, up to a daily limit.

#include "reward/core/enums.h"
#include "reward/core/prelude.h"
#include "reward/core/state/count_data.h"

namespace reward {

class Red3CountDownRedPlane : public Component {
public:
    Node* allObj = nullptr;
    Button* mainBtn = nullptr;
    Text* remainTimeText = nullptr;
    Text* lockTips = nullptr;
    Node* handTips = nullptr;
    Sprite unLockSprite;  // shown while locked
    Sprite lockSprite;    // shown while unlocked
    BIND_FIELDS(Component, allObj, mainBtn, remainTimeText, lockTips, handTips, unLockSprite, lockSprite)

    static Red3CountDownRedPlane* Instance() { return instance_->get(); }
    static bool isGetOver();

    void InitMainBtn();

protected:
    void OnCreate() override;

private:
    void OnClick();
    void OnTick(const CountData& countdown);
    void RefreshTime();
    void SetShaking(bool shaking);
    void ShowGuideTips(GuideType type);

    static inline PerRun<Weak<Red3CountDownRedPlane>> instance_;

    Tween mainBtnAnim, hideHand_;
    bool isCounting_ = false;  // it shows the unlocked look
    bool isRequest_ = false;
};

}  // namespace reward
