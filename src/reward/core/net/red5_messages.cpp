/*
 * Collects the timed red packet and asks the server whether one is waiting. A trigger request
 * records, when it is built, why it was sent and whether a packet was there already. Its reply
 * handler goes by that record to refresh the check-in data, call the host's hook and announce a
 * new packet.
 */
#include "reward/core/net/red5_messages.h"

#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

// Goes through the tiers in table order, so an earlier row wins when several are met. The caller
// gets a copy of the row.
std::optional<NewCash1Template> FirstClockedTier() {
    for (const auto& tier : tables().clockCashPage) {
        if (account().checkClockCashIdList(tier.GetId())) return tier;
    }
    return std::nullopt;
}

}  // namespace

CGRed5ReceiveRed::Ptr CGRed5ReceiveRed::SendStaticMsg(Callback<> endAction) {
    return Send(std::move(endAction))->AddMessageEvent(&ReceiveMsg);
}

void CGRed5ReceiveRed::ReceiveMsg(const GCRed5ReceiveRed& reply) {
    // Stored first, so the hook and the end action can read this reply from Instance.
    GCRed5ReceiveRed::Instance = reply;
    account().SetCurrentMoney(reply.currentMoney, true);
    account().SetHaveRed(reply.hadRed, true);
    Hooks().setReceiveRed(reply);
    Of(reply).endAction();
}

// A maxPassId of 12 sets isRefreshClockInfo, and isNeedTriggerRed too if the host option is on; 0
// leaves both false. The packet state is noted now because the reply overwrites it in the account.
CGRed5RedTrigger::CGRed5RedTrigger(int maxPassId, Callback<> endAction)
    : Request("e/red/trigger", kOneInFlight),
      maxPassId(maxPassId),
      isNeedTriggerRed(maxPassId > 0 && RedPacketGlobalConfig::options().IsNeedTriggerRed),
      isRefreshClockInfo(maxPassId > 0),
      isBeforeHaveRed(account().hadRed),
      endAction(std::move(endAction)) {}

CGRed5RedTrigger::Ptr CGRed5RedTrigger::SendStaticMsg(int maxPassId, Callback<> endAction) {
    return Send(maxPassId, std::move(endAction))->AddMessageEvent(&ReceiveTriggerMsg);
}

void CGRed5RedTrigger::ReceiveTriggerMsg(const GCRed5RedTrigger& reply) {
    const CGRed5RedTrigger& request = Of(reply);
    account().SetHaveRed(reply.hadRed, RedPacketGlobalConfig::options().red5AutoOpenPacket);
    // A timer request counts as asking for a packet; a passed level does so only with the host
    // option. Without it, level 12 skips the hook but still refreshes the check-in data below.
    const bool askedForPacket = !request.isRefreshClockInfo || request.isNeedTriggerRed;
    if (askedForPacket && !request.isBeforeHaveRed) Hooks().setTriggerRed(reply);

    if (request.isRefreshClockInfo) {
        // The check-in data is stored before the event goes out, so its listeners read the new
        // values.
        account().totalClock = reply.totalClock;
        account().todayPassCount = reply.todayPassCount;
        RefreshClockedCashIdList(reply.clockedCashIdList);
        controller().RefreshCanCashList();
        GlobalRedPacketManager::DaKaProgressChangeEvent->BroadCastEvent();
    }
    // Only the change from no packet to a waiting one is announced; one that was there before is
    // not announced again.
    if (reply.hadRed && !request.isBeforeHaveRed) AnnounceRedPacket();
    request.endAction();
}

void CGRed5RedTrigger::AnnounceRedPacket() {
    if (RedPacketGlobalConfig::options().red5AutoOpenPacket) {
        UI().OpenUI("Red5RedPacketWindow");
    } else if (auto* tips = RedPacketTipsManager::Instance()) {
        tips->ShowHaveRedPacketAnim();
    }
}

void CGRed5RedTrigger::RefreshClockedCashIdList(const std::string& list) {
    // Must be worked out before the new list is stored, since FirstClockedTier reads the account.
    // The window then opens only when no tier was met before and one is met now.
    const bool hadOne = FirstClockedTier().has_value();
    account().clockedCashIdList = list;
    *newClockCashTemplate = FirstClockedTier();
    if (!hadOne && *newClockCashTemplate) UI().OpenUI("Red5CanCashTipsWindow");
}

}  // namespace reward
