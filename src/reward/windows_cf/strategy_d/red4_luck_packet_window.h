#pragma once

// The packet for a passed level. The pass is reported only once the player has opened it with a video.

#include "reward/core/window_params.h"

namespace reward {

struct GCGamePass;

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
    static void SendGamePass(Weak<Red4LuckPacketWindow> window, const Red4LuckPacketParams& pass);
    static void ReceiveGamePass(Weak<Red4LuckPacketWindow> window, const GCGamePass& reply);

    std::shared_ptr<const Red4LuckPacketParams> red4LuckPacketParams;  // null: there is no pass to report
    bool isHaveOpen = false, isHaveSend = false;
};

}  // namespace reward
