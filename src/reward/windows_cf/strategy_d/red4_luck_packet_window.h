#pragma once

// The packet for a passed level. The pass is reported only once the player has opened it with a video.

#include "reward/core/net/pass_messages.h"
#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

struct Red4LuckPacketWindowCtrl : UICtrlBase {
    Button *openBtn = nullptr, *closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, openBtn, closeBtn)
};

class Red4LuckPacketWindow : public Window<Red4LuckPacketWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void OpenPacket();
    void CloseWindow() { Close(); }

private:
    // A watched video is paid for even if the window has closed meanwhile.
    static CGGamePass::Ptr SendGamePass(Weak<Red4LuckPacketWindow> window, const Red4LuckPacketParams& pass);
    static void ReceiveGamePass(Weak<Red4LuckPacketWindow> window, const GCGamePass& reply);

    std::shared_ptr<const Red4LuckPacketParams> red4LuckPacketParams;  // null: there is no pass to report
    AdvertClaim opening_;
};

}  // namespace reward
