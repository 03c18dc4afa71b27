#pragma once

// Withdrawals, their records, and the conversion of gold.

#include "reward/core/net/cg_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

struct GCWechatCash : GCBase {
    std::string cashedIdList;
    double currentMoney = 0;
    bool result = false;
    int cumulateClock = 0, totalCashCount = 0;
    bool payResult = false;
    std::string clockedCashIdList, tip;
    int cashAdCount = 0;
    std::optional<std::vector<NewCash1Template>> cashPage;
    int totalClock = 0, todayPassCount = 0, currentTicket = 0, surplusCount = 0, cashId = 0;
    JSON_FIELDS(cashedIdList, currentMoney, result, cumulateClock, totalCashCount, payResult,
                clockedCashIdList, tip, cashAdCount, cashPage, totalClock, todayPassCount, currentTicket,
                surplusCount, cashId)
};

struct CGWechatCash : Request<CGWechatCash, GCWechatCash> {
    explicit CGWechatCash(int cashId, Callback<> endAction = {})
        : Request("wechat/cash", kOneInFlight), cashId(cashId), endAction(std::move(endAction)) {}
    std::string GetPath() const override;

    // The end action runs only after a withdrawal that succeeded.
    static Ptr SendStaticMsg(int cashId, Callback<> endAction = {});
    static void SendGetDTenSignCash();
    static void ReceiveMsg(const GCWechatCash& reply);

    int cashId;
    JSON_FIELDS_AFTER(CGBase, cashId)
    Callback<> endAction;
};

struct GCMoneyRecord : GCBase {
    static inline Kept<GCMoneyRecord> gcMoneyRecord;

    std::vector<MoneyRecordEntity> moneyRecord;
    JSON_FIELDS(moneyRecord)

    std::vector<MoneyRecordEntity> getMoneyRecordReverse() const {
        return {moneyRecord.rbegin(), moneyRecord.rend()};
    }
};

struct CGMoneyRecord : Request<CGMoneyRecord, GCMoneyRecord> {
    CGMoneyRecord() : Request("money/record") {}
};

struct GCDivideRecord : GCBase {
    static inline Kept<GCDivideRecord> Instance;

    std::vector<DividentRecordEntity> dividentRecord;
    JSON_FIELDS(dividentRecord)
};

struct CGDivideRecord : Request<CGDivideRecord, GCDivideRecord> {
    CGDivideRecord() : Request("/f/divide/record") {}
};

struct GCConvertGold : GCBase {
    bool result = false;
    std::string tip;
    int64_t currentGold = 0;
    double currentMoney = 0, redMoney = 0;
    JSON_FIELDS(result, tip, currentGold, currentMoney, redMoney)

    void HandleResult() const;
};

struct CGConvertGold : Request<CGConvertGold, GCConvertGold> {
    CGConvertGold() : Request("/b/gold/convert") {}
};

}  // namespace reward
