#pragma once

// The receipt: the tickets that a red packet paid. The account has them already; closing the window flies
// them to the cash bar and the piggy bank, and then opens whatever follows from the packet.

#include "reward/core/window_params.h"

namespace reward {

struct Red6ReceiveRedPacketWindowCtrl : UICtrlBase {
    Text* rewardDesc = nullptr;
    Button* closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, rewardDesc, closeBtn)
};

class Red6ReceiveRedPacketWindow : public Window<Red6ReceiveRedPacketWindowCtrl, Red6ReceiveRedPacketParams> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace reward
