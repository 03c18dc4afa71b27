// The server's tables, and the strategy's entry on the main screen, which waits for them.

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/services/red_point.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

constexpr int64_t kTablesIntervalMillis = 5000;
constexpr const char* kHadTablesKey = "RedPacketNewPlayer";

// Null for the strategies whose entry is the host's business.
const char* AutoWindowName() {
    if (IsStrategy("B")) return "Red2AutoWindow";
    if (IsStrategy("C")) return "Red3AutoWindow";
    return IsStrategy("D") ? "Red4AutoWindow" : nullptr;
}

}  // namespace

void GlobalRedPacketManager::SendInitModelMsg() {
    // Which tables to ask for, and the token to ask with, come with the log-in.
    if (!isLoginSuccess) return;
    const int64_t now = Rt().clock().NowMillis();
    // A request within five seconds of the last one is dropped: a gap of 5000 ms is still refused,
    // 5001 passes. The absolute difference keeps a clock that was set back by an hour from
    // blocking requests for that hour.
    if (lastSendInitModelTime && std::abs(now - *lastSendInitModelTime) <= kTablesIntervalMillis) return;
    lastSendInitModelTime = now;
    CGInitModel::Send()->AddMessageEvent(*this, &GlobalRedPacketManager::ReceiveInitModelMsg);
    RequestMomentInfo();
}

// Stores the reply before anything below can look at it, and at the end replays what Show or
// ShowAutoWindow asked for before the tables arrived.
void GlobalRedPacketManager::ReceiveInitModelMsg(const GCInitModel& reply) {
    GCInitModel::SetGcInitModel(reply);
    // Must be set before ShowAutoWindow, which returns early without it.
    isInitModels = true;
    // Without draw entries the matching red point and countdown aren't touched.
    if (!reply.singleADraw.empty()) {
        Refresh88PlaneRedPoint();
        InitRed388CountData();
        InitRed3DownRedData();
    }
    if (!reply.singleBDraw.empty()) {
        Refresh100PlaneRedPoint();
        InitRed3100CountData();
    }
    InitRed6EveryWeekCashTimeData();
    RefreshCanCashList();

    LoginDataEvent->BroadCastEvent();
    if (gcNewLogin) gcNewLogin->RefreshData();
    if (isShowAutoWindow) ShowAutoWindow();
    if (isShow) Show();
    if (!isRelogin) HandleAutoOpenWindow();
}

void GlobalRedPacketManager::HandleAutoOpenWindow() {
    // The first time, only the flag is stored; windows open by themselves from the next time on.
    if (Rt().prefs().GetInt(kHadTablesKey) == 0) return Rt().prefs().SetInt(kHadTablesKey, 1);
    if (IsStrategy("D") && Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::Red4Sign) > 0) {
        UI().OpenUI("Red4SignWindow");
    } else if (IsStrategy("F")) {
        std::vector<std::shared_ptr<framework::AutoOpenWindow>> queue;
        if (account().canGetExtraTicket) {
            queue.emplace_back(std::make_shared<framework::AutoOpenWindow>())->Add("Red6PiggyBankWindow");
        }
        // The queue is passed on even when it is empty, as it is without an extra ticket.
        UI().AddAutoOpenWindow(queue, true);
    }
}

void GlobalRedPacketManager::Show() {
    // Before log-in the wish is only remembered, and ReceiveInitModelMsg calls Show again; after
    // it the mark is cleared.
    isShow = !isLoginSuccess;
    if (isShow) return;
    if (AutoWindowName()) {
        ShowAutoWindow();
    } else if (IsStrategy("A")) {
        if (const auto panel = Hooks().envelopePanel) panel->Show();
        InitEnvelopePanel();
    }
}

void GlobalRedPacketManager::Hide() {
    isShow = false;
    if (AutoWindowName()) {
        HideAutoWindow();
    } else if (const auto panel = Hooks().envelopePanel; panel && IsStrategy("A")) {
        panel->Hide();
    }
}

void GlobalRedPacketManager::InitEnvelopePanel() {
    if (const auto panel = Hooks().envelopePanel) {
        // Needs the log-in reply, so Show calls this only after its log-in check.
        panel->Init(RedPacketGlobalConfig::GetRedPacketListener(), *GCLogin::Instance);
    }
}

void GlobalRedPacketManager::ShowAutoWindow() {
    // Set before the checks, so that a call made too early is repeated when the tables arrive.
    isShowAutoWindow = true;
    const char* window = AutoWindowName();
    if (!window || !RedPacketGlobalConfig::isOpenSDK() || !isLoginSuccess || !isInitModels) return;
    // std::exchange returns the old value and leaves true, so the next call skips the goal tips.
    if (IsStrategy("B") && !std::exchange(isLoginShowGoalTips, true)) ShowGoalTipsWindow();
    UI().OpenUI(window);
}

void GlobalRedPacketManager::HideAutoWindow() {
    // If this stayed true, the next tables to arrive would open the window again.
    isShowAutoWindow = false;
    if (const char* window = AutoWindowName()) UI().CloseUI(window);
}

void GlobalRedPacketManager::ShowGoalTipsWindow() {
    if (IsStrategy("B")) UI().OpenUI("Red2GoalTipWindow");
}

}  // namespace reward
