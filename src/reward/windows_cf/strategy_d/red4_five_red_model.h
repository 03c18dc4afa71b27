#pragma once

// The entry of the daily red packets, each claimed for a video.

#include "reward/core/services/red_packet_model.h"

namespace reward {

struct GCRed2GetTaskReward;

class Red4FiveRedModel : public RedPacketModel {
public:
    Text* remainCount = nullptr;
    BIND_FIELDS(RedPacketModel, remainCount)

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
    void RefreshRemainCount();

private:
    // The entry may be gone by the time the video ends, or the reply comes.
    static void Claim(Weak<Red4FiveRedModel> entry);
    static void ReceiveMsg(const GCRed2GetTaskReward& reply);

    bool isRequsetMsg = false;
};

}  // namespace reward
