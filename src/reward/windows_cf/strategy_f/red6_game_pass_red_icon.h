#pragma once

// Keeps a level packet that the player has turned down, until it is offered again.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class Red6GamePassRedIcon : public RedPacketModel {
public:
    Node* bgObj = nullptr;  // marks the resting place
    BIND_FIELDS(RedPacketModel, bgObj)

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void ShowAnim(bool isShow);

private:
    Tween mainAnim;
};

}  // namespace reward
