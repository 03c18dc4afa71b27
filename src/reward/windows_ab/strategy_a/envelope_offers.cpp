// A packet's life: due, waiting, then declined and offered again, or opened and paid.

#include "engine/io/prefs.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/strategy_a/red_envelope_manager.h"
#include "services/analytics/data_tracking_manager.h"

namespace reward {

namespace {

// Three separate counts kept in the prefs: the first grows with every payment, the second stops
// once its event has fired, and the third goes back to zero when a packet is opened.
constexpr const char *kOpenAllCountKey = "RedPacketOpenAllCount", *kOpenCountKey = "RedPacketOpenCount";
constexpr const char* kCloseCountKey = "RedPacketCloseCount";
// Stored in place of the open count, so the event stays fired across restarts.
constexpr int kOpenEventFired = -1;

constexpr float kCloseButtonDelaySeconds = 2;
constexpr int64_t kLostReplyMillis = 5000;
constexpr float kOpenedBalanceY = 14, kOpenedBalanceAbroadY = 312;
constexpr float kBurstSeconds = 0.5f, kBurstFromScale = 0.5f, kBurstDegreesPerSecond = 60,
                kAmountFlightSeconds = 0.8f;

int64_t Now() {
    return Rt().clock().NowMillis();
}

double SecondsSince(int64_t millis) {
    // The division is done in floating point, so parts of a second count when compared with the
    // intervals.
    return (Now() - millis) / 1000.0;
}

}  // namespace

int RedEnvelopeManager::RedPacketCloseCount() {
    return Rt().prefs().GetCount(kCloseCountKey);
}

void RedEnvelopeManager::SetRedPacketCloseCount(int count) {
    Rt().prefs().SetInt(kCloseCountKey, count);
}

int RedEnvelopeManager::RedPacketOpenCount() {
    return Rt().prefs().GetCount(kOpenCountKey);
}

void RedEnvelopeManager::SetRedPacketOpenCount(int count) {
    Rt().prefs().SetInt(kOpenCountKey, count);
}

int RedEnvelopeManager::GetHaveReceivedPacketNum() {
    return Rt().prefs().GetCount(kOpenAllCountKey);
}

void RedEnvelopeManager::CheckRedPacket(Action onOpen, Action onClose) {
    if (!isInit) return;
    DebugLog("CheckRedEnvelope");
    // Both callbacks are replaced even when the call ends early below because an interval hasn't
    // passed.
    checkRedPacketOpenAction = std::move(onOpen);
    checkRedPacketCloseAction = std::move(onClose);

    // A packet already granted is offered again once its wait interval is over. Without one the
    // server is asked, and ReceiveLookAD goes on from its reply.
    if (isHaveRedCash()) {
        if (SecondsSince(currRedTriggerTimer) <= redPacketConfig->getRedPacketWaitInterval) return;
        redPacketConfig->isForceOpenRed ? ShowWaitOpen() : ShowHaveOneAnim();
    } else {
        if (SecondsSince(LastCashADTime) < currRedPacketInterval) return;
        // Here the interval runs from the asking. With isADSuccessCountTime set it runs from the
        // payment instead, and ReceiveGCCash sets the time.
        if (!redPacketConfig->isADSuccessCountTime) LastCashADTime = Now();
        CGLookAd::Send(-1)->AddMessageEvent(*this, &RedEnvelopeManager::ReceiveLookAD);
    }
    // Reached just when something was shown or asked for, so calls that returned early don't
    // prolong the wait.
    currRedTriggerTimer = Now();
}

bool RedEnvelopeManager::CheckRedPacketNew(Action onClose) {
    // Skips the intervals of CheckRedPacket. The callback is stored only if the pane is really
    // going to open, and the result tells the caller which it was.
    if (!isInit || !isHaveRedCash()) return false;
    CheckRedPacketNewClose = std::move(onClose);
    ShowWaitOpen();
    return true;
}

void RedEnvelopeManager::ReceiveLookAD(const GCLookAd& reply) {
    isHaveRedCash() = reply.hasRedPacket;
    if (reply.hasRedPacket) {
        if (!redPacketConfig->isADSuccessCountTime)
            currRedPacketInterval = redPacketConfig->getRedPacketSuccessInterval;
        ShowWaitOpen();
    } else {
        currRedPacketInterval = redPacketConfig->getRedPacketFailInterval;
    }
    // Comes last so that it overrides both intervals chosen above while the balance is below
    // kNewPlayerYuan.
    if (playerMoney < kNewPlayerYuan) currRedPacketInterval = redPacketConfig->firstRedPacketInterval;
}

void RedEnvelopeManager::ShowHaveOneAnim() {
    // An arrival still under way is stopped first, so that two animations don't move the same
    // node.
    tween::KillAll(*haveOne);
    RedPacketUtils::AddArrivalAnim(*haveOne, getAD->node().worldPosition()).OnComplete([this] {
        RefreshState();
        haveOne->SetActive(false);
        wobble_.Play();
    });
}

void RedEnvelopeManager::ShowWaitOpen() {
    ChangeMaskState(true);
    RefreshWaitOpenDesc();
    waitOpen->Show();
    if (waitOpenClose) {
        waitOpenClose->node().SetActive(false);
        // A delay left from an earlier showing would reveal the button too soon: reopened after
        // 1.5 seconds, the pane would offer it half a second later. Time scale is ignored so that
        // a paused game doesn't hold the button back.
        closeDelay_.Kill();
        closeDelay_ = tween::Delay(*this, kCloseButtonDelaySeconds, [this] {
                          waitOpenClose->node().SetActive(true);
                      }).IgnoreTimeScale();
    }
    haveOpen->HideAtOnce();
    wobble_.Play();
    RefreshState();
    redPacketListener->onShowWaitOpen();
}

void RedEnvelopeManager::RefreshWaitOpenDesc() {
    if (!isCN) {
        waitOpenDesc->SetText(
            "<size=70><color=#F2740E><b>Congratulations!</b></color></size>\n\n"
            "<size=40>You've received a cash reward!\nWatch the video to claim it</size>");
    } else if (GetHaveReceivedPacketNum() != 0) {
        // The newcomer's text below is for a player who has never been paid a packet.
        // ReceiveGCCash raises that count, so it gives way to this one after the first payment.
        waitOpenDesc->SetText("恭喜发财,大吉大利");
    } else {
        waitOpenDesc->SetText(
            "<size=84><color=#F7E5CF>恭喜!\n\n</color></size><size=50><color=#F7E5CF>你获得"
            "<size=58><color=#FFF000><b>新手专属红包!</b></color></size>\n点击立即领取</color></size>");
    }
}

// A player whose last request was lost has watched the advert already.
void RedEnvelopeManager::WaitOpenHandler() {
    if (!waitOpen->IsOpen()) return;
    // An answered request leaves the difference at zero or below. With the last request at 20000
    // and the last reply at 8000 it is 12000, above the limit, so the packet is requested again
    // without going through the listener.
    if (lastRequestRedTime - lastReceiveRedTime > kLostReplyMillis) return OpenRedPacket();
    redPacketListener->onOpen();
}

void RedEnvelopeManager::OpenRedPacket() {
    // Opening a packet ends the run of refusals that CloseRedEnvelope counts.
    SetRedPacketCloseCount(0);
    RequestCGCash();
}

void RedEnvelopeManager::RequestCGCash() {
    CGCash::Send()->AddMessageEvent(*this, &RedEnvelopeManager::ReceiveGCCash);
    lastRequestRedTime = Now();
}

void RedEnvelopeManager::ReceiveGCCash(const GCCash& reply) {
    Rt().prefs().SetInt(kOpenAllCountKey, GetHaveReceivedPacketNum() + 1);
    if (RedPacketOpenCount() != kOpenEventFired) {
        SetRedPacketOpenCount(RedPacketOpenCount() + 1);
        // With redPacketOpenEventNum at 5 the fifth payment fires the event. The marker is stored
        // before the host is told, so the outer check skips this block from then on.
        if (RedPacketOpenCount() == redPacketConfig->redPacketOpenEventNum) {
            DebugLog(FormatText("红包领取累计达{0}次 触发事件", RedPacketOpenCount()));
            SetRedPacketOpenCount(kOpenEventFired);
            host().onRedPacketOpenCount();
        }
    }
    lastReceiveRedTime = Now();
    // Tells CloseRedEnvelope that a payment is waiting for its effect. The reply is kept along
    // with it, because the effect reads the amounts after this call has ended.
    isHaveGetRedPacket = true;
    gcCash = reply;
    if (redPacketConfig->isADSuccessCountTime) {
        LastCashADTime = Now();
        currRedPacketInterval = playerMoney < kNewPlayerYuan ? redPacketConfig->firstRedPacketInterval
                                                             : redPacketConfig->getRedPacketSuccessInterval;
    }
    isHaveRedCash() = reply.hasRedPacket;
    // With the effect on, the balance is left alone until ShowGetPacketEffect has run.
    if (!redPacketConfig->showGetEffect) SetPlayerMoney(reply.sumCash, false);
    ShowHaveOpen(reply.RedMoney());
}

void RedEnvelopeManager::ShowHaveOpen(double amount) {
    wobble_.Pause();
    ChangeMaskState(true);
    waitOpen->Hide();
    haveOpen->Show();
    currRedNum->SetText(FormatText(isAbroad ? "+${0}" : "{0}元", PlainNumber(amount)));
    currRedNum->node().SetActive(true);
    if (isAbroad) {
        ShowBalanceLine();
    } else {
        allRedNum->SetText("<color=#FDD7AE><size=80>" + PlainNumber(GetPlayerMoney()) + "</size></color>");
    }
    allRedNum->node().SetLocalPosition({0, isAbroad ? kOpenedBalanceAbroadY : kOpenedBalanceY});
    RefreshState();
    services::DataTrackingManager::Instance().trackEvent("Get_Coin", {{"money", PlainNumber(amount)}});
}

void RedEnvelopeManager::CloseRedEnvelope() {
    // The callback is taken out before it is called, so it runs once and may itself register a new
    // one.
    if (const Action action = std::exchange(CheckRedPacketNewClose, {})) action();
    haveOpen->Hide([this] {
        OnPaneClosed();
        // The flag is cleared even when the effect is off, so an old payment can't set it off
        // later.
        if (std::exchange(isHaveGetRedPacket, false) && redPacketConfig->showGetEffect) {
            DebugLog("显示红包领取特效");
            ShowGetPacketEffect();
        }
    });
    // Closing a packet that was still unopened counts as a refusal; closing the opened pane
    // doesn't.
    if (waitOpen->IsOpen()) {
        waitOpen->Hide([this] { OnPaneClosed(); });
        SetRedPacketCloseCount(RedPacketCloseCount() + 1);
        redPacketListener->onCloseWaitOpen();
        // With redPacketCloseEventNum at 3, the third refusal in a row fires the event and the
        // count starts over from zero.
        if (RedPacketCloseCount() >= redPacketConfig->redPacketCloseEventNum) {
            SetRedPacketCloseCount(0);
            DebugLog(FormatText("触发红包连续关闭事件{0}", redPacketConfig->redPacketCloseEventNum));
            redPacketListener->onRedPacketCloseCount();
        }
    }
    RefreshState();
}

void RedEnvelopeManager::ShowGetPacketEffect() {
    // Without an effect object the balance still has to be updated, so it is set directly.
    if (!getPacketEffectObj) return SetPlayerMoney(gcCash.sumCash, false);
    effect_.Kill(true);

    Node& amount = getPacketEffectText->node();
    getPacketEffectText->SetText(FixedNumber(gcCash.RedMoney(), 2));
    amount.SetLocalPosition(textEffectStartPos);
    amount.SetActive(true);
    getPacketEffectObj->SetActive(true);
    getPacketEffectObj->scale = Vec2(kBurstFromScale);

    const float turnSeconds = 2 * kBurstSeconds;
    // The turn lasts 1 second at 60 degrees per second, so it ends 60 degrees below the rotation
    // the image has now.
    const float endDegrees = getPacketEffectImgBg->rotation - kBurstDegreesPerSecond * turnSeconds;
    // The turn starts together with the growth and outlasts it, so the burst disappears after 1
    // second. The amount then flies to the balance for 0.8 seconds, and the new balance is set
    // when it lands.
    effect_ = tween::Sequence(*this)
                  .Append(tween::Scale(*getPacketEffectObj, 1, kBurstSeconds))
                  .Join(tween::Rotate(*getPacketEffectImgBg, endDegrees, turnSeconds).SetEase(Ease::Linear))
                  .AppendCallback([this] { getPacketEffectObj->SetActive(false); })
                  .Append(tween::MoveWorld(amount, cashNum->node().worldPosition(), kAmountFlightSeconds))
                  .OnComplete([this] {
                      getPacketEffectText->node().SetActive(false);
                      SetPlayerMoney(gcCash.sumCash, true);
                  });
}

}  // namespace reward
