#pragma once

// The entry of the daily red packets, each claimed for a video.

#include "reward/core/net/red2_messages.h"
#include "reward/core/services/red_packet_model.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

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
    static CGRed2GetTaskReward::Ptr Claim(Weak<Red4FiveRedModel> entry);
    static void ReceiveMsg(const GCRed2GetTaskReward& reply);

    AdvertClaim claim_;
};

}  // namespace reward
