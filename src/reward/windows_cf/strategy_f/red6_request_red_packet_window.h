#pragma once

// The offer: a sealed red packet that a rewarded advert opens. The server's reply brings the receipt.

#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_cf/strategy_f/red6_window_base.h"

namespace reward {

// The advert position of every red packet.
inline constexpr const char* kRed6PacketAdvert = "Red6RedPacket";

struct Red6RequestRedPacketWindowCtrl : Red6WindowCtrl {
    Text* title = nullptr;
    Button* getBtn = nullptr;
    Node* adRect = nullptr;
    BIND_FIELDS(Red6WindowCtrl, title, getBtn, adRect)
};

class Red6RequestRedPacketWindow
    : public Window<Red6RequestRedPacketWindowCtrl, Red6RequestRedPacketParameter, Red6WindowBase> {
public:
    // `declined` runs when the player closes the offer without claiming, and when a claim comes to nothing.
    static void Open(Red6DividentType kind, int targetId = 0, Action declined = {});

    void OnLoadSuccess() override;
    Node* showNative() const override { return ctrl().adRect; }

private:
    void GetBtnHandle();
    void CloseBtnClickHandle();

    AdvertClaim claim_;
};

}  // namespace reward
