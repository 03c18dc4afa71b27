/*
 * Pops the slot machine up from the main screen and runs its single play. The check component
 * polls until a pop-up is due and then waits for the host's permission to open the window. In the
 * window, a press shows an advert, its closing sends the draw request, and the reply fixes the
 * prize in cents. The three reels then spin to its digits, and the last one to stop triggers the
 * money move, whose callback congratulates and closes the window.
 */
#include "reward/windows_cf/strategy_c/red3_tiger_wheel_window.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/services/move_manager.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_c/draw_request.h"

namespace reward {
namespace {

constexpr int kReels = 3;
constexpr int kQuestionMark = -1;
constexpr float kReelIntervalSeconds = 0.25f;
constexpr int kAdCountDelaySeconds = 1;
constexpr double kLargestPrizeYuan = 1'000'000;

bool HasHighPricedAdvert() {
    return ads::AdManager::Instance().canShowHighInterstitialAdPrice(settings()->red3_888InterVideoMinPiece,
                                                                     true);
}

}  // namespace

// Both limits must hold: the day's capsule count and the player's total money. Watch ends at the
// first failure, while Play asks again at each press.
bool Red3888CheckPlane::isOpen() {
    return account().todayCapsuleCount < tables().constants.maxCapsuleCount &&
           CGBase::GetPlayerTotalMoney() < static_cast<float>(settings()->red3_888CashLimit);
}

void Red3888CheckPlane::SetIsShow(bool show) {
    testBtn->node().SetActive(show && settings()->red3_isOpenTigerWheel);
}

void Red3888CheckPlane::OnCreate() {
    testBtn->OnClick([] { UI().OpenUI<Red3TigerWheelWindow>(); });
    SetIsShow(false);
    engine::StartRoutine(*this, Watch());
}

Routine Red3888CheckPlane::Watch() {
    while (!controller().isInitModels) co_await Seconds(1);
    // showCount is a double, so adding seconds to the largest int cannot overflow.
    showCount = std::numeric_limits<int>::max();  // the first check finds it due

    bool isCanShow = false;
    while (isOpen()) {
        if (!isCanShow) {
            // At least one second, because a zero interval would let the loop run without a real
            // pause.
            const int seconds = std::max(1, settings()->red3_888CheckShowInterval);
            co_await Seconds(seconds);
            // Once due, it stays due: later rounds only ask the host, once a second, and do not
            // repeat the price check.
            isCanShow = CheckShow(seconds);
        } else if (host().can888Show()) {
            isCanShow = false;
            UI().OpenUI<Red3TigerWheelWindow>();
        } else {
            co_await Seconds(1);
        }
    }
}

bool Red3888CheckPlane::CheckShow(int seconds) {
    // Returning before the addition means that time spent with the window open does not count.
    if (UI().GetUI<Red3TigerWheelWindow>()) return false;
    showCount += seconds;
    if (showCount < settings()->red3_888ShowInterval) return false;
    // showCount is not reset here, so a missing advert only delays the pop-up to the next check,
    // not by a whole interval.
    if (!HasHighPricedAdvert()) {
        LogInfo("高价广告未填充");
        return false;
    }
    showCount = 0;
    return true;
}

void Red3TigerWheelWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    controller().DataTracking("OpenRed3TigerWheelWindow");
    ctrl().DelayCloseBtn->AddCloseAction(WhileAlive(*this, &Red3TigerWheelWindow::Close));
    ctrl().DelayCloseBtn->StartCount();
    ctrl().startBtn->OnClick(*this, &Red3TigerWheelWindow::Play);

    // The question mark hides a random digit on each reel, from which the distance to the prize
    // digit is later measured.
    ctrl().FirstRotateItem->Init(kQuestionMark, /*extraTurns=*/3, /*unitsPerSecond=*/8000);
    ctrl().SecondRotateItem->Init(kQuestionMark, 2, 7000);
    ctrl().ThirdRotateItem->Init(kQuestionMark, 1, 6000);
    RedPacketGlobalConfig::options().open888WindowAction();
}

void Red3TigerWheelWindow::OnClose() {
    WindowBase::OnClose();
    // The host may close all windows before the flight that would refresh the bars.
    if (prizeCents_ && overCount < kReels) GCNewLogin::currMoneyChange->BroadCastEvent();
    RedPacketGlobalConfig::options().close888WindowAction();
}

void Red3TigerWheelWindow::Play() {
    if (!CanRotate()) return;
    if (!Red3888CheckPlane::isOpen()) return RedPacketGlobalConfig::ShowTips("今日次数已达上限");
    controller().DataTracking("Red3TigerWheelWindowPlay");
    if (!HasHighPricedAdvert()) return RedPacketGlobalConfig::ShowTips("广告还未准备好,请稍后再试");

    ads::AdShowListener listener;
    // The window may be gone when the advert closes, hence the weak reference. The advert is
    // counted either way, with price 0 if no details came.
    listener.onCloseListener += [window = Weak(*this)](const std::string&, const ads::AdInfo* ad) {
        if (window) window->RequestMsg();
        CGADCount::SendStaticMessage(ad ? ad->price : 0, true, kAdCountDelaySeconds,
                                     CGADCount::kRewardedVideo);
    };
    RedPacketGlobalConfig::ShowInterstitialAD("StartRed3TigerWheel", std::move(listener));
}

void Red3TigerWheelWindow::RequestMsg() {
    // Checked again because the state may have changed while the advert was on screen.
    if (!CanRotate()) return;
    isRequest = true;
    RequestDraw(CGRed3Lottery::kSlotMachine, *this, WhileAlive(*this, &Red3TigerWheelWindow::ReceiveMsg));
}

void Red3TigerWheelWindow::ReceiveMsg(const GCRed3Lottery* reply) {
    // A failed request leaves prizeCents_ empty, so CanRotate lets the player try again.
    isRequest = false;
    if (!reply) return;
    // The clamp caps the result at 100,000,000 cents, which fits an int. Rounding matters because
    // 0.29 * 100 falls just below 29 in binary and a plain cast would give 28.
    prizeCents_ = static_cast<int>(std::lround(std::clamp(reply->redMoney, 0.0, kLargestPrizeYuan) * 100));
    ctrl().startBtn->SetInteractable(false);
    // From here the window closes itself through GetReward, so the player cannot leave by this
    // button during the spin.
    ctrl().DelayCloseBtn->node().SetActive(false);
    ctrl().StartRoutine(DoRotate(*prizeCents_));
}

// Starts the reels from the lowest digit up, a quarter of a second apart. For 345 cents the third
// reel gets 5, the second 4 and the first 3, which reads 3.45 yuan.
Routine Red3TigerWheelWindow::DoRotate(int cents) {
    LogInfo(FixedNumber(cents / 100.0, 2));
    const Action onStop = WhileAlive(*this, &Red3TigerWheelWindow::GetReward);
    ctrl().ThirdRotateItem->DoRotate(cents % 10, onStop);
    co_await Seconds(kReelIntervalSeconds);
    ctrl().SecondRotateItem->DoRotate(cents / 10 % 10, onStop);
    co_await Seconds(kReelIntervalSeconds);
    ctrl().FirstRotateItem->DoRotate(cents / 100, onStop);
}

void Red3TigerWheelWindow::GetReward() {
    // Each reel reports once, in whatever order they stop; only the third report goes on, so the
    // money is added once.
    if (++overCount != kReels) return;
    const auto congratulate = [this] {
        RedPacketGlobalConfig::ShowTips("恭喜获得" + YuanText(*prizeCents_ / 100.0));
        Close();
    };
    RedPacketRedMoveManager::Instance().AddMoney(WhileAlive(*this, congratulate), false);
}

}  // namespace reward
