#pragma once

// Shows the welfare points just granted, and offers more for a video.

#include <functional>
#include <string>

#include "ads/ad_show_listener.h"
#include "reward/core/window_params.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

// Goes past the host, whose videos are counted as plain ones: a welfare video is counted under its own type.
void ShowWelfareVideo(const std::string& position, std::function<void(const ads::AdInfo&)> onClose);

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

    AdvertClaim doubling_;
};

}  // namespace reward
