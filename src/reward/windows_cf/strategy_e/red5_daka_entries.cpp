/*
 * Feeds the two main-screen entries from the account and the tier table. The two events and the
 * model's own refresh all end in RefreshPlane, which looks up the next tier to withdraw and passes
 * it to the subclass's ShowProgress, or closes the entry when there is none. The icon writes a
 * percentage, while the panel sets a target that OnFrame moves its bar towards.
 */
#include "reward/windows_cf/strategy_e/red5_daka_entries.h"

#include <algorithm>
#include <cmath>

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_cf/strategy_e/check_in_tier.h"

namespace reward {
namespace {

// The panel's bar glides over a gap smaller than this, and jumps over any other.
constexpr float kGlideLimit = 0.2f;
constexpr float kGlidePerSecond = 0.1f;

void OpenCheckIn() {
    UI().OpenUI("Red5DaKaWindow");
}

}  // namespace

bool CheckInEntry::isOpen() const {
    return settings()->red5_isDaKaEnabled;
}

void CheckInEntry::AwakeAction() {
    GlobalRedPacketManager::GamePassCountChangeEvent->AddEventHandler(*this, &CheckInEntry::RefreshPlane);
    GlobalRedPacketManager::DaKaProgressChangeEvent->AddEventHandler(*this, &CheckInEntry::RefreshPlane);
    // After the log-in this refreshes at once, so an entry prepares its widgets before it gets here.
    RedPacketModel::AwakeAction();
}

void CheckInEntry::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshPlane();
}

void CheckInEntry::RefreshPlane() {
    // A refresh that comes before the controller has set up its models is dropped, so the entry is
    // not closed too early.
    if (!controller().isInitModels) return;
    const auto nextTier = tables().GetUnCashFirstClockCashPage();
    nextTier ? ShowProgress(*nextTier) : CloseModel();
}

void Red5DaKaIcon::AwakeAction() {
    fontLayoutRect->node().SetActive(true);
    CheckInEntry::AwakeAction();
}

void Red5DaKaIcon::RefreshMainBtnState() {
    cashMoneyText->SetText(std::to_string(settings()->red5_DaKaShowMoney));
    // Arranged after the amount is set, so that the layout works with the new text.
    fontLayoutRect->Arrange();
    CheckInEntry::RefreshMainBtnState();
}

void Red5DaKaIcon::MainBtnClickAction() {
    CheckInEntry::MainBtnClickAction();
    OpenCheckIn();
}

void Red5DaKaIcon::ShowProgress(const NewCash1Template&) {
    const int passed = account().todayPassCount, needed = account().perClockNeedPass;
    progressImg->fillAmount = Progress(passed, needed);
    // A need of 0 or less counts as reached, which also keeps it out of the division below. With 3
    // of 8 passes the value to format is 37.5; 9 of 8 stays at 100.
    const bool isReached = needed <= 0 || passed >= needed;
    const std::string percent = isReached ? "100" : RedPacketUtils::GetMoneySHow2(100.0 * passed / needed);
    progressText->SetText("提现进度：" + percent + "%");
}

void Red5DaKaProgressPlane::AwakeAction() {
    redPacketBtn->OnClick(&OpenCheckIn);
    redRainBtnShake.Attach(redPacketBtn->node());
    progressImg->fillAmount = 0;
    CheckInEntry::AwakeAction();
}

void Red5DaKaProgressPlane::ShowProgress(const NewCash1Template& nextTier) {
    redRainBtnShake.SetShaking(IsTierReached(nextTier));
    progressTips->SetText(TierConditionText(nextTier));

    const int passed = account().todayPassCount, needed = account().perClockNeedPass;
    progressText->SetText(fmt::format("{}/{}", passed, needed));
    targetProgress = Progress(passed, std::max(needed, 1));
    // From 0.30 to 0.45 the gap is 0.15 and is left to OnFrame; from 0 to 0.5 the bar is set at
    // once.
    if (std::abs(targetProgress - progressImg->fillAmount) >= kGlideLimit)
        progressImg->fillAmount = targetProgress;
    cashMoneyText->SetText(RedPacketUtils::GetMoneySHow2(nextTier.cashAmount) + "<size=20>元</size>");
}

void Red5DaKaProgressPlane::OnFrame() {
    const float step = Rt().clock().delta() * kGlidePerSecond;
    float& fill = progressImg->fillAmount;
    // Clamping the target to one step either side of the current fill moves the bar up or down
    // without overshooting. A gap of 0.15 takes about 1.5 seconds.
    fill = std::clamp(targetProgress, fill - step, fill + step);
}

}  // namespace reward
