#pragma once

// Strategy E's packet: closed until the player opens it, the first for free and the others for a video, and
// then showing what it held.

#include "reward/core/prelude.h"

namespace reward {

struct Red5RedPacketWindowCtrl : UICtrlBase {
    Node* waitOpen = nullptr;
    Button* waitOpenBtn = nullptr;
    Text* waitOpenDesc = nullptr;
    Button* waitOpenCloseBtn = nullptr;
    Node* haveOpen = nullptr;
    Button* haveOpenCloseBtn = nullptr;
    Text* receiveMoney = nullptr;
    Text* haveMoney = nullptr;
    Text* nextCashTips = nullptr;
    Button* goCashBtn = nullptr;
    Button* haveOpenClose2Btn = nullptr;
    BIND_FIELDS(UICtrlBase, waitOpen, waitOpenBtn, waitOpenDesc, waitOpenCloseBtn, haveOpen, haveOpenCloseBtn,
                receiveMoney, haveMoney, nextCashTips, goCashBtn, haveOpenClose2Btn)
};

class Red5RedPacketWindow : public Window<Red5RedPacketWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void ShowWaitOpen();
    void Decline();
    void Open();
    void ShowHaveOpen();
    void ShowNextCashTips(double balance);
};

}  // namespace reward
