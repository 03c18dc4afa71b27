#pragma once

// The daily lottery: the whole wheel turns until the sector that the server names is under the pointer.

#include "reward/core/net/red2_messages.h"
#include "reward/core/prelude.h"

namespace reward {

class Red2LotteryItem : public Component {
public:
    Image* icon = nullptr;
    Text* num = nullptr;
    BIND_FIELDS(Component, icon, num)

    void SetData(const NewDrawTemplate& row);
};

struct Red2LotteryWindowCtrl : UICtrlBase {
    Node* lotteryList = nullptr;  // its sectors run counter-clockwise from the top
    Button *playBtn = nullptr, *closeBtn = nullptr;
    Text* remainText = nullptr;
    BIND_FIELDS(UICtrlBase, lotteryList, playBtn, closeBtn, remainText)
};

class Red2LotteryWindow : public Window<Red2LotteryWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

private:
    void OnTurnWheelHandle();
    void OnMaskClick();
    void RequestWheel();
    void StartWheel(const GCLotteryTrigger& reply);
    void RefreshRemainTime();

    std::vector<Red2LotteryItem*> wheelDatas;
    bool isRequest = false, isStart = false;
};

// The entry on the main screen.
class Red2LotteryPlane : public Component {
public:
    Button* mainBtn = nullptr;
    Node *allParent = nullptr, *lightList = nullptr;
    BIND_FIELDS(Component, mainBtn, allParent, lightList)

protected:
    void OnCreate() override;

private:
    void CheckShowState();
};

}  // namespace reward
