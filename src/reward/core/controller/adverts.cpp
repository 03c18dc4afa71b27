// The adverts that the layer shows by itself: those the server orders, and image interstitials over some
// reward windows.

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/net/double_reward.h"
#include "services/bridge/game_plugin.h"

namespace reward {
namespace {

using ads::AdManager;

constexpr int kOrderRewarded = 1, kOrderInterstitial = 2;  // of hadAdShow
constexpr float kImageAdvertDelaySeconds = 0.5f;
// Matched against className(), so a renamed window loses its advert unless the name here changes
// too.
constexpr std::string_view kImageAdvertWindows[] = {
    "Red2GetCashRewardWindow", "Red4GetCashRewardWindow", "Red2WithdrawWindow",  "Red2SignWindow",
    "Red4SignWindow",          "Red2TaskWindow",          "Red4SmallTaskWindow", "Red4FuLiWindow"};

void ShowDoubledReward(const GCDoubleReward& reply) {
    const double amount = reply.GetRewardNum();
    // An empty reward is neither credited nor shown.
    if (amount <= 0) return;
    CreditDoubleReward(reply, true);
    // Gold is shown as a whole number, money with two decimals.
    const std::string text = reply.bonusType == kGoldBonusType
                                 ? "获得奖励 +" + std::to_string(reply.gold) + "金币"
                                 : "获得奖励 +" + FixedNumber(amount, 2) + "元";
    UI().OpenUI("Red2GetADRewardWindow",
                std::make_shared<Red2GetADRewardWindowParameter>(reply.bonusType, text, ""));
}

void ShowDoublingVideo() {
    // Without a ready video the order falls back to an interstitial, and no doubled reward is
    // claimed.
    if (!AdManager::IsInstantiated() || !AdManager::Instance().canShowRewardAd(true)) {
        RedPacketGlobalConfig::ShowInterstitialAD("GamePassServerCtrlInter");
        return;
    }
    services::Red2AndroidUtils::Instace().ShowTips("观看视频即可获得翻倍奖励", 0);
    // The claim goes to the server from the video's callback, and the reward is credited only when
    // the reply reaches ShowDoubledReward.
    const auto claim = [](const ads::AdInfo&) {
        CGDoubleReward::Send(DoubleRewardType::AD)->AddMessageEvent(&ShowDoubledReward);
    };
    RedPacketGlobalConfig::ShowRewardAD("GamePassServerCtrl", claim, false, true);
}

}  // namespace

void GlobalRedPacketManager::ShowAD(int hadAdShow) {
    if (hadAdShow == kOrderInterstitial) {
        LogInfo("服务器播放插屏");
        RedPacketGlobalConfig::ShowInterstitialAD("GamePassServerCtrl");
    } else if (hadAdShow == kOrderRewarded) {
        LogInfo("服务器播放激励");
        ShowDoublingVideo();
    }
}

void GlobalRedPacketManager::CheckShowCPImage(WindowBase& window) {
    // An interval of 0 or less turns these adverts off, as does strategy F.
    if (settings()->showImageCPInterval <= 0 || IsStrategy("F")) return;
    if (std::ranges::count(kImageAdvertWindows, window.className()) > 0) CheckCPImage("RedPacketImageInter");
}

void GlobalRedPacketManager::CheckCPImage(const std::string& position) {
    // With an interval of 3, counts 0 to 2 return here.
    if (showCPImageCount < settings()->showImageCPInterval) return;
    LogInfo("展示插屏图片");
    if (!AdManager::IsInstantiated() || !AdManager::Instance().canShowImageInterstitialAd()) return;
    // Reset only once an advert can be shown: a failed check keeps the count, so the next call
    // tries again.
    showCPImageCount = 0;
    // The position is captured by value because the caller's string may be gone when the delay
    // ends.
    tween::Delay(*this, kImageAdvertDelaySeconds,
                 [position] { AdManager::Instance().ShowImageInterstitialWithKey({}, position); });
}

}  // namespace reward
