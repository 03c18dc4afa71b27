/*
 * Runs a draw on an eight-sector wheel and the entry that opens it. A press sets isRequest, plays
 * the button animation and then sends the request. The reply is stored in the account first, and
 * the wheel turns to the named sector if the window is still open; the reward window follows the
 * spin. Between them isRequest and isStart block another draw and the close button until the wheel
 * stops or the attempt ends without a spin.
 */
#include "reward/windows_ab/strategy_b/lottery_window.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "reward/windows_ab/common/shared/wheel_run.h"
#include "reward/windows_ab/strategy_b/entry_rules.h"

namespace reward {
namespace {

constexpr int kSectors = 8;
constexpr float kTurnDegrees = 360, kSectorDegrees = kTurnDegrees / kSectors;
constexpr float kExtraTurns = 5, kSpinSeconds = 3;
constexpr float kPressSeconds = 0.2f, kPressedY = -30, kPressedScale = 0.95f;
constexpr int kRewardedAdvert = 1, kInterstitialAdvert = 2;  // of hadAdShow
constexpr const char* kAdvertPosition = "LotteryServerCtrl";

// The reply names no balance, so the prize is added to the one that we have.
void StoreDraw(const GCLotteryTrigger& reply, bool tellBars) {
    account().surplusDrawNum = reply.surplusDrawNum;
    account().SetCurrentMoney(account().currentMoney + reply.redMoney, tellBars);
}

// A rewarded advert that cannot be shown is skipped, with no interstitial in its place. Values
// other than these two show nothing.
void ShowAD(int hadAdShow) {
    if (hadAdShow == kRewardedAdvert && ads::AdManager::Instance().canShowRewardAd(true)) {
        RedPacketGlobalConfig::ShowRewardAD(kAdvertPosition, ads::AdShowListener(), false, true);
    } else if (hadAdShow == kInterstitialAdvert) {
        RedPacketGlobalConfig::ShowInterstitialAD(kAdvertPosition);
    }
}

void ShowPrize(const GCLotteryTrigger& reply) {
    GlobalRedPacketManager::ShowGetRedPacketReward(
        reply.redMoney, 0, DoubleRewardType::Sign, reply.nextMultipleRed,
        [order = reply.hadAdShow] { ShowAD(order); }, false);
}

}  // namespace

void Red2LotteryItem::SetData(const NewDrawTemplate& row) {
    icon->sprite = controller().GetCashSpriteByMoney(row.bonusNum);
    icon->node().SetActive(true);
    num->SetText(row.desc);
}

void Red2LotteryWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    wheelDatas = ctrl().lotteryList->GetAllInChildren<Red2LotteryItem>();
    ctrl().playBtn->OnClick(*this, &Red2LotteryWindow::OnTurnWheelHandle);
    ctrl().closeBtn->OnClick(*this, &Red2LotteryWindow::OnMaskClick);
}

void Red2LotteryWindow::RefreshData() {
    RefreshRemainTime();
    const auto& page = tables().newDrawPage;
    // The shorter of the two lists sets the limit, so spare sectors keep their content and spare
    // rows are ignored.
    for (size_t i = 0; i < std::min(wheelDatas.size(), page.size()); ++i) wheelDatas[i]->SetData(page[i]);
}

void Red2LotteryWindow::OnClose() {
    WindowBase::OnClose();
    // Closed by the host in the middle of a spin: no reward window will refresh the bars.
    if (isStart) GCNewLogin::currMoneyChange->BroadCastEvent();
}

void Red2LotteryWindow::RefreshRemainTime() {
    ctrl().remainText->SetText(fmt::format("剩余抽奖次数:{}/20", account().surplusDrawNum));
}

void Red2LotteryWindow::OnMaskClick() {
    if (isRequest || isStart) return;
    controller().DataTracking("LotteryWindowCloseBtnClick");
    Close();
}

void Red2LotteryWindow::OnTurnWheelHandle() {
    if (isRequest || isStart) return;
    isRequest = true;
    Node& button = ctrl().playBtn->node();
    tween::Scale(button, kPressedScale, kPressSeconds).SetLoops(2, LoopType::Yoyo);
    // Two yoyo loops of 0.2 s bring the button down and back, so the request leaves after 0.4 s,
    // and not at all if the window has gone by then.
    tween::MoveY(button, kPressedY, kPressSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(WhileAlive(*this, &Red2LotteryWindow::RequestWheel));
    controller().DataTracking("LotteryWindowPlayBtnClick");
}

void Red2LotteryWindow::RequestWheel() {
    if (account().surplusDrawNum <= 0) {
        RedPacketGlobalConfig::OpenTipsWindow("今日抽奖次数已用尽!");
        isRequest = false;
        return;
    }
    // The handler holds the window weakly instead of being bound to it, so a draw that the server
    // has granted reaches the account even after the window closes. A failed request frees the
    // buttons again.
    CGLotteryTrigger::Send()
        ->AddMessageEvent([window = Weak(this)](const GCLotteryTrigger& reply) {
            // With the wheel on show the bars wait, or they would give the prize away.
            const bool isOpen = window && !window->IsClosed();
            StoreDraw(reply, !isOpen);
            if (isOpen) window->StartWheel(reply);
        })
        ->AddErrorAction(*this, [this] { isRequest = false; });
}

void Red2LotteryWindow::StartWheel(const GCLotteryTrigger& reply) {
    isRequest = false;
    isStart = true;
    RefreshRemainTime();

    // areaId counts from 1 and is clamped to 1..8 before it becomes an index. For areaId 3 the
    // sector is 2, and the angle is -45 * 2 - 5 * 360 = -1890 degrees: five full turns, then two
    // sectors.
    const int sector = std::clamp(reply.areaId, 1, kSectors) - 1;
    const float finalAngle = -kSectorDegrees * static_cast<float>(sector) - kExtraTurns * kTurnDegrees;
    tween::Rotate(*ctrl().lotteryList, finalAngle, kSpinSeconds)
        .SetEase(WheelEase)
        .OnComplete(WhileAlive(*this, [this, finalAngle, reply] {
            isStart = false;
            // Dropping the whole turns leaves the wheel looking the same: -1890 becomes -90.
            // Without this the next spin would start about five turns in, near its own target, and
            // hardly move.
            ctrl().lotteryList->rotation = std::fmod(finalAngle, kTurnDegrees);
            ShowPrize(reply);
        }));
}

void Red2LotteryPlane::OnCreate() {
    mainBtn->OnClick([] {
        controller().DataTracking("OpenLotteryWindow");
        UI().OpenUI<Red2LotteryWindow>();
    });
    CheckShowState();
    GCNewLogin::totalPassCountChange->AddEventHandler(*this, &Red2LotteryPlane::CheckShowState);
    GCNewLogin::currMoneyChange->AddEventHandler(*this, &Red2LotteryPlane::CheckShowState);
}

// Runs at creation and again on pass or money changes, so the entry also goes away once the
// earnings reach the cap.
void Red2LotteryPlane::CheckShowState() {
    allParent->SetActive(RedPacketGlobalConfig::isOpenLottery() && HasPassedALevel() && IsBelowEarningsCap());
}

}  // namespace reward
