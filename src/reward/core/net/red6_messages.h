#pragma once

// Strategy F: red packets paid in tickets, the check-in and the cash task.

#include "reward/core/enums.h"
#include "reward/core/net/cg_base.h"
#include "reward/core/prelude.h"

namespace reward {

// Opens a packet's offer or receipt. A window that is open already keeps its own packet; a level packet
// dropped that way still counts as over, or the host would never report a pass again.
void OpenPacketWindow(const std::string& className, Red6DividentType kind, OpenParam record);

struct GCRed6AddCashNum : GCBase {
    static inline Kept<GCRed6AddCashNum> Instance;
    static void ReceiveMsg(const GCRed6AddCashNum& reply);

    int hadPassForIncreaseCash = 0, increaseCashNeedPass = 0, pointThreeCashNum = 0;
    JSON_FIELDS(hadPassForIncreaseCash, increaseCashNeedPass, pointThreeCashNum)
};

struct CGRed6AddCashNum : Request<CGRed6AddCashNum, GCRed6AddCashNum> {
    CGRed6AddCashNum() : Request("/f/increase/cash_num") {}
    static Ptr SendStaticMsg();
};

struct GCRed6GetDaka : GCBase {
    static void ReceiveMsg(const GCRed6GetDaka& reply);

    std::string receiveClockIdList;
    int currentTicket = 0, clockTicket = 0;
    JSON_FIELDS(receiveClockIdList, currentTicket, clockTicket)
};

struct CGRed6GetDaka : Request<CGRed6GetDaka, GCRed6GetDaka> {
    explicit CGRed6GetDaka(int id) : Request("/f/receive/clock_reward"), id(id) {}

    int id;
    JSON_FIELDS_AFTER(CGBase, id)
};

struct GCRed6RequestRed : GCBase {
    static inline Kept<GCRed6RequestRed> Instance;
    static void ReceiveMsg(const GCRed6RequestRed& reply);

    Red6DividentType dividentType{};
    int currentTicket = 0, dividents = 0, extraDividents = 0, extraTicket = 0;
    int redPoint = 0, surplusTurntableNum = 0, totalSignCount = 0;
    bool hadSign = false;
    std::string adTips, certificationTips;
    int rewardLevel = 0;
    bool isShowHelpWindow = false, canGetExtraTicket = false;
    int multipleIconSurplusTime = 0;
    bool needCaptcha = false;
    int todayRedCount = 0, cumulateClockInCount = 0;
    JSON_FIELDS(dividentType, currentTicket, dividents, extraDividents, extraTicket, redPoint,
                surplusTurntableNum, totalSignCount, hadSign, adTips, certificationTips, rewardLevel,
                isShowHelpWindow, canGetExtraTicket, multipleIconSurplusTime, needCaptcha, todayRedCount,
                cumulateClockInCount)
};

struct CGRed6RequestRed : Request<CGRed6RequestRed, GCRed6RequestRed> {
    CGRed6RequestRed(Red6DividentType type, double price, std::string adSourceId, int targetId)
        : Request("/f/ad/divident"),
          price(price),
          dividentType(type),
          targetId(targetId),
          ad_source_id(std::move(adSourceId)) {}

    // Its error action broadcasts GamePassRedPacketOver, which re-arms the level-pass report: don't replace
    // it.
    static Ptr SendStaticMsg(Red6DividentType type, double price, std::string adSourceId, int targetId);

    double price;
    Red6DividentType dividentType;
    int targetId;
    std::string ad_source_id;
    int apiVersion = 2;
    JSON_FIELDS_AFTER(CGBase, price, dividentType, targetId, ad_source_id, apiVersion)
};

}  // namespace reward
