/*
 * Pairs requests with their replies: a CG struct hands its endpoint to Request's constructor and
 * names its GC struct as the second template argument. The members that travel are those named in
 * the JSON_FIELDS lists, so a new member has to be added there too.
 */
#pragma once

// The classic envelope panel's requests. Its log-in, CGLogin, is in login_messages.h.

#include "reward/core/net/cg_base.h"

namespace reward {

struct GCLookAd : GCBase {
    bool hasRedPacket = false;
    JSON_FIELDS(hasRedPacket)
};

struct CGLookAd : Request<CGLookAd, GCLookAd> {
    explicit CGLookAd(int currentPassedID) : Request("look/ad/v2"), currentPassedID(currentPassedID) {}

    int currentPassedID;
    JSON_FIELDS_AFTER(CGBase, currentPassedID)
};

// The payout comes as text but the total as a number, so read the payout through RedMoney().
struct GCCash : GCBase {
    std::string redMoney;
    double sumCash = 0;
    bool hasRedPacket = false, isIndulge = false;
    JSON_FIELDS(redMoney, sumCash, hasRedPacket, isIndulge)

    double RedMoney() const;  // 0 when the text is no number
};

struct CGCash : Request<CGCash, GCCash> {
    CGCash() : Request("cash/v2") {}
};

// cashNum is a whole number here, whereas CGCashTrigger sends a float under the same name.
struct GCCashRecord : GCBase {
    std::string uuid;
    int cashNum = 0;
    std::string createTime;  // milliseconds, as text
    JSON_FIELDS(uuid, cashNum, createTime)
};

struct CGCashRecord : Request<CGCashRecord, GCCashRecord> {
    CGCashRecord() : Request("cash/record/v2") {}
};

struct GCCashTrigger : GCBase {
    bool isCash = false;
    double surplusCash = 0;
    std::string uuid, TIP;
    JSON_FIELDS(isCash, surplusCash, uuid, TIP)
};

struct CGCashTrigger : Request<CGCashTrigger, GCCashTrigger> {
    // The texts are taken by value and moved in, so temporaries are not copied.
    CGCashTrigger(float cashNum, std::string aliPayAccount, std::string phoneNumber, std::string realName)
        : Request("cash/trigger/v2"),
          cashNum(cashNum),
          aliPayAccount(std::move(aliPayAccount)),
          phoneNumber(std::move(phoneNumber)),
          realName(std::move(realName)) {}

    float cashNum;
    std::string aliPayAccount, phoneNumber, realName;
    JSON_FIELDS_AFTER(CGBase, cashNum, aliPayAccount, phoneNumber, realName)
};

}  // namespace reward
