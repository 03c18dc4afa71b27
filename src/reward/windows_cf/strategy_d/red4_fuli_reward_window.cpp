/*
 * Shows the points granted and the larger amount on offer, and requests the multiplication after a
 * video. ShowWelfareVideo turns the advert's close event into a plain callback, which doubling_
 * wraps around the claim. The reply closes the window.
 */
#include "reward/windows_cf/strategy_d/red4_fuli_reward_window.h"

#include "ads/ad_manager.h"
#include "reward/core/core.h"

namespace reward {

void ShowWelfareVideo(const std::string& position, std::function<void(const ads::AdInfo&)> onClose) {
    ads::AdShowListener listener;
    // The advert pointer may be null; onClose then gets an empty AdInfo, so callers need no null
    // check.
    listener.onCloseListener +=
        [onClose](const std::string&, const ads::AdInfo* ad) { onClose(ad ? *ad : ads::AdInfo{}); };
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
    // While a claim awaits its reply, another press starts no second video.
    if (doubling_.IsWaitingForReply()) return;
    // The core credits the points.
    const auto claim = [window = Weak(*this)](const ads::AdInfo& ad) {
        // The reply may outlast the window, so the window is held weakly and checked before
        // closing.
        return CGADCount::SendStaticMessage(ad.price, true, 0, CGADCount::kWelfareMultiply,
                                            [window](const GCADCount&) {
                                                if (window) window->Close();
                                            });
    };
    ShowWelfareVideo("Red4FuliDoubleClick", doubling_.OnWatched(*this, claim));
}

}  // namespace reward
