#include "reward/windows_cf/strategy_d/red4_fuli_reward_window.h"

#include "ads/ad_manager.h"
#include "reward/core/core.h"

namespace reward {

void ShowWelfareVideo(const std::string& position, std::function<void(double price)> onClose) {
    ads::AdShowListener listener;
    listener.onCloseListener +=
        [onClose](const std::string&, const ads::AdInfo* ad) { onClose(ad ? ad->price : 0); };
    ads::AdManager::Instance().ShowRewardBasedVideoWithKey(std::move(listener), position);
}

void Red4FuliRewardWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &Red4FuliRewardWindow::Close);
    ctrl().doubleGetBtn->OnClick(*this, &Red4FuliRewardWindow::OnDoubleGetClick);
    ctrl().currShowNum->SetText("+" + std::to_string(params().showExp));
    ctrl().doubleShowNum->SetText("领取" + std::to_string(params().doubleExp));
}

void Red4FuliRewardWindow::OnDoubleGetClick() {
    if (isWaitingForReply_) return;
    ShowWelfareVideo("Red4FuliDoubleClick", [window = Weak(*this)](double price) {
        if (window) window->isWaitingForReply_ = true;
        // The core credits the points.
        CGADCount::SendStaticMessage(price, true, 0, CGADCount::kWelfareMultiply, [window](const GCADCount&) {
            if (window) window->Close();
        })->AddErrorAction([window] {
            if (window) window->isWaitingForReply_ = false;
        });
    });
}

}  // namespace reward
