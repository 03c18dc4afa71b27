#pragma once

// Strategy E: the timed red packet.

#include "reward/core/net/cg_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

struct GCRed5ReceiveRed : GCBase {
    static inline Kept<GCRed5ReceiveRed> Instance;

    double currentMoney = 0;
    bool hadRed = false;
    double redMoney = 0;
    JSON_FIELDS(currentMoney, hadRed, redMoney)
};

struct CGRed5ReceiveRed : Request<CGRed5ReceiveRed, GCRed5ReceiveRed> {
    explicit CGRed5ReceiveRed(Callback<> endAction)
        : Request("/e/receive/red", kOneInFlight), endAction(std::move(endAction)) {}

    static Ptr SendStaticMsg(Callback<> endAction = {});
    static void ReceiveMsg(const GCRed5ReceiveRed& reply);

    Callback<> endAction;
};

struct GCRed5RedTrigger : GCBase {
    bool hadRed = false;
    std::string clockedCashIdList;
    int todayPassCount = 0, totalClock = 0;
    JSON_FIELDS(hadRed, clockedCashIdList, todayPassCount, totalClock)
};

struct CGRed5RedTrigger : Request<CGRed5RedTrigger, GCRed5RedTrigger> {
    // The first check-in tier whose condition is met.
    static inline engine::PerRun<std::optional<NewCash1Template>> newClockCashTemplate;

    // maxPassId is 0 when the timer, and not a passed level, is the cause.
    CGRed5RedTrigger(int maxPassId, Callback<> endAction);

    static Ptr SendStaticMsg(int maxPassId, Callback<> endAction = {});
    static void ReceiveTriggerMsg(const GCRed5RedTrigger& reply);
    // Opens the waiting packet's window, or flies the packet into its icon, as the host has chosen.
    static void AnnounceRedPacket();
    static void RefreshClockedCashIdList(const std::string& list);

    int maxPassId;
    bool isNeedTriggerRed;
    JSON_FIELDS_AFTER(CGBase, maxPassId, isNeedTriggerRed)
    bool isRefreshClockInfo, isBeforeHaveRed;
    Callback<> endAction;
};

}  // namespace reward
