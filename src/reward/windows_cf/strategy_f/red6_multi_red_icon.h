#pragma once

// On show while the server multiplies packets, with the time that is left.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class Red6MultiRedIcon : public RedPacketModel {
public:
    Text* timeText = nullptr;
    BIND_FIELDS(RedPacketModel, timeText)

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void ShowIcon();

private:
    Routine CountDown();
    void ShowButton(bool isShown);

    int remainSecond = 0;
    RoutineHandle countdown_;
};

}  // namespace reward
