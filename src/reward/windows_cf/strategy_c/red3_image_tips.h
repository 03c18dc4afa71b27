#pragma once

// A bubble slides out on the main screen when the player earns chances on a wheel. Tips that are raised
// under a window are counted, and shown once the main screen is on top again.

#include <map>

#include "reward/core/enums.h"
#include "reward/core/prelude.h"

namespace reward {

class Red3ImageTipManager : public engine::Object {
public:
    Red3ImageTipManager();
    static Red3ImageTipManager& Instance() { return *instance; }

    void ShowTips(Red3ImageTipType type);
    void CheckCloseWindowCheck();
    void ExecuteDic();

    FEvent<Red3ImageTipType, int> Red3ImageTipsFEvent;  // a kind and its count

private:
    static PerRun<Red3ImageTipManager> instance;

    std::map<Red3ImageTipType, int> imageTipsDic;
};

// The bubble of one kind.
class Red3ImageTipsItem : public Component {
public:
    Node* tipsObj = nullptr;
    Text* desc = nullptr;
    Red3ImageTipType _red3ImageTipType = Red3ImageTipType::Get88Chance;
    Node* animStartPos = nullptr;
    Node* animEndPos = nullptr;
    BIND_FIELDS(Component, tipsObj, desc, _red3ImageTipType, animStartPos, animEndPos)

protected:
    void OnCreate() override;

private:
    void ReceiveFEvent(Red3ImageTipType type, int count);
    void DoAnim();

    Tween animSequence;
    int tipCount = 0;  // on show
};

}  // namespace reward
