/*
 * Collects tips per kind and hands them to the bubbles once the main screen can show them.
 * ShowTips counts a tip and tries to deliver at once; if something covers the screen, the close
 * action registered in the constructor tries again after a window closes. Delivery broadcasts each
 * kind with its total, and a bubble reacts only to its own kind, adding the count to what it
 * already shows.
 */
#include "reward/windows_cf/strategy_c/red3_image_tips.h"

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;

constexpr float kSlideSeconds = 0.5f, kHoldSeconds = 1;

bool IsOverlayOpen() {
    return UI().GetUI("Red2AutoWindow") || UI().GetUI("Red3AutoWindow") || UI().GetUI("Red4AutoWindow");
}

bool IsWheelPlayable(Red3ImageTipType type) {
    if (type == Red3ImageTipType::Get88Chance)
        return Config::Red388IsOpen() && !Config::Red388IsLock() && account().singleADrawRemainTime > 0;
    return Config::Red3100WindowIsOpen() && !Config::Red3100WindowIsLock() &&
           account().singleBDrawRemainTime > 0;
}

}  // namespace

PerRun<Red3ImageTipManager> Red3ImageTipManager::instance;

Red3ImageTipManager::Red3ImageTipManager() {
    UI().AddCloseAction({*this, &Red3ImageTipManager::CheckCloseWindowCheck});
}

void Red3ImageTipManager::ShowTips(Red3ImageTipType type) {
    // A kind not yet in the map starts at zero, so three tips raised under a window go out later
    // as one broadcast with a count of 3.
    ++imageTipsDic[type];
    CheckCloseWindowCheck();
}

void Red3ImageTipManager::CheckCloseWindowCheck() {
    // If either condition fails, the counts simply stay in the map until the next call.
    if (IsOverlayOpen() && RedPacketUtils::IsBackTopWindow()) ExecuteDic();
}

void Red3ImageTipManager::ExecuteDic() {
    LogInfo("Red3ImageTipManager ExecuteDic" + std::to_string(imageTipsDic.size()));
    // The map is emptied before the broadcast, so a tip raised by a handler lands in the new map
    // and does not disturb this loop.
    const auto pending = std::exchange(imageTipsDic, {});
    for (const auto& [type, count] : pending) Red3ImageTipsFEvent.BroadCastEvent(type, count);
}

void Red3ImageTipsItem::OnCreate() {
    Red3ImageTipManager::Instance().Red3ImageTipsFEvent.AddEventHandler(*this,
                                                                        &Red3ImageTipsItem::ReceiveFEvent);
    tipsObj->SetActive(false);
}

void Red3ImageTipsItem::ReceiveFEvent(Red3ImageTipType type, int count) {
    // The manager has already dropped its count by now, so a tip for a wheel that is closed,
    // locked or used up is lost, not postponed.
    if (type != _red3ImageTipType || !IsWheelPlayable(type)) return;
    // Accumulates while the bubble is out: a 1 followed by a 2 before the slide ends reads +3.
    // Only a completed sequence resets it.
    tipCount += count;
    DoAnim();
}

void Red3ImageTipsItem::DoAnim() {
    const bool isPacket = _red3ImageTipType == Red3ImageTipType::Get88Chance;
    desc->SetText((isPacket ? "领取在线红包,抽奖次数+" : "观看广告成功,抽奖次数+") +
                  std::to_string(tipCount));
    tipsObj->SetActive(true);
    tipsObj->SetWorldPosition(animStartPos->worldPosition());

    // The end of a running slide would hide the new one.
    animSequence.Kill();
    animSequence = tween::Sequence(*this)
                       .Append(tween::MoveWorld(*tipsObj, animEndPos->worldPosition(), kSlideSeconds))
                       .AppendInterval(kHoldSeconds)
                       .Append(tween::MoveWorld(*tipsObj, animStartPos->worldPosition(), kSlideSeconds))
                       .OnComplete([this] {
                           tipsObj->SetActive(false);
                           tipCount = 0;
                       });
}

}  // namespace reward
