/*
 * Declares the sign-in and wheel exchanges. One request class and one reply class serve both
 * sign-ins, told apart by signType, and the static senders attach the handler that updates the
 * account. The wheel request is plain: sending it attaches no handler by itself.
 */
#pragma once

// Strategy D: the two sign-ins and the ten-day wheel.

#include "reward/core/net/cg_base.h"

namespace reward {

struct GCRed4Sign : GCBase {
    // The handler copies cumulateSignCount for a ten-day sign-in and sevenDaySignCount for a
    // seven-day one. The count of the other kind is ignored, so it may be left at 0.
    int cumulateSignCount = 0, totalSignCount = 0;
    bool result = false;
    int signType = 0, bonusType = 0;
    double bonusNum = 0, currentMoney = 0;
    bool tenDaysHadSign = false, sevenDaysHadSign = false;
    int sevenDaySignCount = 0;
    bool canUseTenSignTurntable = false;
    JSON_FIELDS(cumulateSignCount, totalSignCount, result, signType, bonusType, bonusNum, currentMoney,
                tenDaysHadSign, sevenDaysHadSign, sevenDaySignCount, canUseTenSignTurntable)
};

struct CGRed4Sign : Request<CGRed4Sign, GCRed4Sign> {
    static constexpr int kTenDay = 1, kSevenDay = 2;  // of signType

    CGRed4Sign(int signType, Callback<> endAction)
        : Request("signtrigger", kMultiPath), signType(signType), endAction(std::move(endAction)) {}

    // The end action runs only after a sign-in that succeeded.
    static Ptr SendTenSignMsg(Callback<> endAction = {});
    static Ptr SendSevenSignMsg(Callback<> endAction = {});
    static void ReceiveSignMsg(const GCRed4Sign& reply);

    int signType;
    // The callback below stays out of this list because it belongs to the client and has no JSON
    // form.
    JSON_FIELDS_AFTER(CGBase, signType)
    Callback<> endAction;
};

struct GCRed4TurnTable : GCBase {
    int areaID = 0, surplusTurntableNum = 0;
    double currentMoney = 0;
    int bonusType = 0;
    double bonusNum = 0;
    bool result = false, canUseTenSignTurntable = false;
    JSON_FIELDS(areaID, surplusTurntableNum, currentMoney, bonusType, bonusNum, result,
                canUseTenSignTurntable)
};

struct CGRed4TurnTable : Request<CGRed4TurnTable, GCRed4TurnTable> {
    CGRed4TurnTable() : Request("/d/turntable") {}
};

}  // namespace reward
