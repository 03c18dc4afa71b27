/*
 * Offers a red packet and turns the player's answer into a claim or a decline. Loading sets the
 * title from the packet's kind and counts the opening, which may bring up an interstitial image.
 * Taking the offer goes through the advert claim, which sends the request with the advert's price
 * and source and then closes the window. Closing it instead broadcasts the level events, runs the
 * declined action and counts the decline. The two counters sit at file scope, so they run on from
 * one offer to the next.
 */
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

#include "ads/ad_manager.h"
#include "engine/io/prefs.h"
#include "framework/util/local_time.h"
#include "reward/core/core.h"
#include "reward/core/net/red6_messages.h"
#include "reward/windows_ab/common/shared/advert_pacing.h"

namespace reward {
namespace {

constexpr PacingCounter kOpenCount("RedPacketOpenCount");
constexpr const char* kLastOpenTimeKey = "RedPacketLastOpenTime";
constexpr PacingCounter kRedPacketCloseCount("RedPacketCloseCount");
constexpr float kIconLeadSeconds = 0.1f;  // the icon sets off just before the offer has shrunk away

const char* TitleOf(Red6DividentType kind) {
    switch (kind) {
        case Red6DividentType::Level:
        case Red6DividentType::LevelLong:
            return "过关红包";
        case Red6DividentType::Bubble:
            return "气泡红包";
        case Red6DividentType::Task:
        case Red6DividentType::Achieve:
            return "任务红包";
        case Red6DividentType::Wheel:
            return "转盘红包";
        case Red6DividentType::Sign:
            return "签到红包";
        case Red6DividentType::ForceAD:
            return "视频红包";
        default:
            return "";
    }
}

// Writes the time along with the count, so any write restarts the one-day lapse.
void SetTodayRedPacketOpenCount(int count) {
    Rt().prefs().SetString(kLastOpenTimeKey, framework::FormatTime(framework::LocalNow()));
    kOpenCount.Set(count);
}

// The count lapses a full day after it was last written.
int TodayRedPacketOpenCount() {
    const framework::LocalTime now = framework::LocalNow();
    // A missing entry defaults to the present time, which makes its age zero and lets the stored
    // count stand.
    const auto last =
        framework::ParseTime(Rt().prefs().GetString(kLastOpenTimeKey, framework::FormatTime(now)));
    // An unreadable time counts as no openings; CountOpening then stores 1 with a fresh time,
    // which replaces the bad entry.
    if (!last) {
        LogError(std::string(kLastOpenTimeKey) + " is not a time");
        return 0;
    }
    if (now - *last >= std::chrono::days(1)) SetTodayRedPacketOpenCount(0);
    return kOpenCount.Get();
}

void CountOpening() {
    const int count = TodayRedPacketOpenCount() + 1;
    SetTodayRedPacketOpenCount(count);
    if (!kOpenCount.Reached(settings()->red6_openRedPacketImageStartTime)) return;

    LogInfo("展示红包打开插屏图片");
    auto& adverts = ads::AdManager::Instance();
    if (!adverts.canShowImageInterstitialAd()) return;
    adverts.ShowImageInterstitialWithKey({}, "Red6OpenRedPacket");
    // Steps back by the interval instead of to zero: from a count of 10 with an interval of 3 it
    // goes to 7, so three more openings bring it to 10 again.
    SetTodayRedPacketOpenCount(count - settings()->red3_normalCloseCPInterval);
}

// Only a claim resets this count.
void CountDecline() {
    kRedPacketCloseCount.Add();
    if (kRedPacketCloseCount.Reached(settings()->red4_ContinuousCloseShowCP))
        RedPacketGlobalConfig::ShowInterstitialAD("CloseRed6OpenPacket");
}

}  // namespace

void Red6RequestRedPacketWindow::Open(Red6DividentType kind, int targetId, Action declined) {
    UI().OpenUI<Red6RequestRedPacketWindow>(
        std::make_shared<Red6RequestRedPacketParameter>(kind, targetId, std::move(declined)));
}

void Red6RequestRedPacketWindow::OnLoadSuccess() {
    Red6WindowBase::OnLoadSuccess();
    BindCloseButtons(*ctrl().closeBtn, *ctrl().delayCloseBtn, [this] { CloseBtnClickHandle(); });
    ctrl().getBtn->OnClick(*this, &Red6RequestRedPacketWindow::GetBtnHandle);
    ctrl().title->SetText(TitleOf(params().Red6DividentType));
    CountOpening();
}

// A refused or failed claim leaves the player where the offer found them, the task window included.
void Red6RequestRedPacketWindow::GetBtnHandle() {
    // Holds the window weakly and the parameters by copy, so the request can still go out if the
    // window has gone by the time the advert ends.
    const auto claim = [window = Weak<WindowBase>(*this), offer = params()](const ads::AdInfo& ad) {
        kRedPacketCloseCount.Reset();
        const auto request = CGRed6RequestRed::SendStaticMsg(offer.Red6DividentType, ad.price,
                                                             ad.ad_source_id, offer.TargetId);
        if (window) window->Close();
        return request;
    };
    claim_.Take(*this, {kRed6PacketAdvert, true, false}, claim, params().CloseAction);
}

void Red6RequestRedPacketWindow::CloseBtnClickHandle() {
    const Red6DividentType kind = params().Red6DividentType;
    if (kind == Red6DividentType::Level) RedPacketFEvent::GamePassRedPacketOver->BroadCastEvent();
    if (kind == Red6DividentType::Level || kind == Red6DividentType::LevelLong) {
        // Timed from the click: with a close animation of 0.3 seconds the event goes out after
        // 0.2. The callback captures nothing, so it does not depend on the window.
        tween::DelayRegardless(ctrl().CloseAnimTime - kIconLeadSeconds, [] {
            RedPacketFEvent::GamePassRedPacketLongStateChange->BroadCastEvent(true);
        }).IgnoreTimeScale();
    }
    if (const Action declined = params().CloseAction) declined();
    Close();
    CountDecline();
}

}  // namespace reward
