#include "reward/windows_cf/strategy_c/red3_count_down_red_plane.h"

#include "reward/core/core.h"
#include "reward/core/net/red3_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_cf/strategy_c/red3_image_tips.h"
#include "reward/windows_cf/strategy_c/wheel_icon_planes.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;

constexpr float kHandSeconds = 5;

int64_t ChancesEarnedToday() {
    return int64_t{account().todayUsedSingleACount} + account().singleASurplusCount;
}

void AnnounceChance() {
    if (ChancesEarnedToday() > tables().constants.maxSingle88DrawCount) return;
    Red3ImageTipManager::Instance().ShowTips(Red3ImageTipType::Get88Chance);
}

void OnReceiveMsg(const GCRed3CountRed& reply) {
    // A reward window that is open already would swallow this one, and with it the flight to the bar.
    UI().CloseUI("Red3GetRedPacketRewardWindow");
    account().SetSingleASurplusCount(reply.singleASurplusCount);
    account().SetCurrentMoney(reply.currentMoney, false);
    account().SetDownTimeRed(reply.downTimeRed);
    UI().OpenUI("Red3GetRedPacketRewardWindow", std::make_shared<Red3GetRedPacketRewardParams>(
                                                    reply.redMoney, 0, reply.nextMultipleRed, true,
                                                    DoubleRewardType::CountDownRed, &AnnounceChance));
}

}  // namespace

bool Red3CountDownRedPlane::isGetOver() {
    return ChancesEarnedToday() >= tables().constants.maxDownRedCount;
}

void Red3CountDownRedPlane::OnCreate() {
    *instance_ = this;
    mainBtnAnim = RedPacketUtils::AddShakeAnim(mainBtn->node(), Tween::kForever).Pause();
    mainBtn->OnClick(*this, &Red3CountDownRedPlane::OnClick);
    handTips->SetActive(false);
    InitMainBtn();
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &Red3CountDownRedPlane::InitMainBtn);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red3CountDownRedPlane::OnTick);
    GlobalRedPacketManager::guideEvent->AddEventHandler(*this, &Red3CountDownRedPlane::ShowGuideTips);
}

void Red3CountDownRedPlane::InitMainBtn() {
    const bool isOpen = Config::Red388IsOpen() && controller().red3DownRedData.isStarted();
    const bool isLock = Config::Red388IsLock();
    isCounting_ = isOpen && !isLock;
    allObj->SetActive(isOpen && (isLock || isGetOver() || !account().downTimeRed.empty()));
    mainBtn->image()->sprite = isLock ? unLockSprite : lockSprite;
    lockTips->SetText(Red388LockText());
    lockTips->node().SetActive(isLock);
    remainTimeText->node().SetActive(!isLock);
    isCounting_ ? RefreshTime() : SetShaking(false);
}

void Red3CountDownRedPlane::OnClick() {
    controller().DataTracking("Red3CountDownRedIconClick");
    if (Config::Red388IsLock()) return Config::ShowTips(Red388LockText());
    if (isGetOver()) return Config::ShowTips("今日领取已达上限");
    if (const double seconds = controller().red3DownRedData.remainSeconds; seconds > 0)
        return Config::ShowTips(std::to_string(static_cast<int64_t>(seconds)) + "秒后即可领取红包");
    if (std::exchange(isRequest_, true)) return;

    const auto release = [this] { isRequest_ = false; };
    CGRed3CountRed::Send()
        ->AddMessageEvent(*this, [release](const GCRed3CountRed&) { release(); })
        ->AddMessageEvent(&OnReceiveMsg)
        ->AddErrorAction(*this, release);
}

void Red3CountDownRedPlane::OnTick(const CountData& countdown) {
    if (isCounting_ && countdown.countType == CountType::Red3DownRed) RefreshTime();
}

void Red3CountDownRedPlane::RefreshTime() {
    if (isGetOver()) {
        remainTimeText->SetText("已达上限");
        return SetShaking(false);
    }
    if (!account().DownTimeRed()) return;
    const CountData& countdown = controller().red3DownRedData;
    const bool isReady = countdown.remainSeconds <= 0;
    remainTimeText->SetText(isReady ? "点击领取" : countdown.countStr);
    SetShaking(isReady);
}

void Red3CountDownRedPlane::SetShaking(bool shaking) {
    shaking ? mainBtnAnim.Play() : mainBtnAnim.Pause();
    if (!shaking) mainBtn->node().rotation = 0;
}

void Red3CountDownRedPlane::ShowGuideTips(GuideType type) {
    if (type != GuideType::Red3CountDown) return;
    handTips->SetActive(true);
    hideHand_.Kill();
    hideHand_ = tween::Delay(*this, kHandSeconds, [this] { handTips->SetActive(false); });
}

}  // namespace reward
