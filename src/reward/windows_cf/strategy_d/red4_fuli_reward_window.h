#pragma once

// Shows the welfare points just granted, and offers more for a video.

#include <functional>
#include <string>

#include "reward/core/window_params.h"

namespace reward {

// Goes past the host, whose videos are counted as plain ones: a welfare video is counted under its own type.
void ShowWelfareVideo(const std::string& position, std::function<void(double price)> onClose);

struct Red4FuliRewardWindowCtrl : UICtrlBase {
    Text *currShowNum = nullptr, *doubleShowNum = nullptr;
    Button *doubleGetBtn = nullptr, *closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, currShowNum, doubleShowNum, doubleGetBtn, closeBtn)
};

class Red4FuliRewardWindow : public Window<Red4FuliRewardWindowCtrl, Red4FuliRewardParams> {
public:
    void OnLoadSuccess() override;

private:
    void OnDoubleGetClick();

    bool isWaitingForReply_ = false;
};

}  // namespace reward
