#pragma once

// The rows of the server's tables and lists. Field names are the wire's keys; amounts are in yuan.

#include <cstdint>
#include <string>

#include "engine/io/json.h"

namespace reward {

// One withdrawal tier.
struct NewCash1Template {
    static constexpr int kNewcomerType = 1, kCheckInType = 2, kTenDaySignType = 4;  // of cashType
    static constexpr int kWeeklyIdType = 1;                                         // of cashIdType
    // Of conditionType0 under strategy C.
    static constexpr int kPassCondition = 1, kCheckInCondition = 2, kNoCondition = 3, kLoginCondition = 4;

    int id = 0;
    int cashId = 0;
    int conditionType0 = 0, conditionValue0 = 0;
    int conditionType1 = 0, conditionValue1 = 0;
    double cashAmount = 0;
    int needClock = 0;
    int cashType = 0;
    int cashIdType = 0;
    int cashInterval = 0;  // seconds left of a weekly tier's period
    int surplusCount = 0;
    JSON_FIELDS(id, cashId, conditionType0, conditionValue0, conditionType1, conditionValue1, cashAmount,
                needClock, cashType, cashIdType, cashInterval, surplusCount)

    int GetId() const;
    bool isShowInWithdrawWindow() const;
    int GetSurplusCount() const;
    std::string GetCondition1Tips() const;
    std::string GetTips() const;
    bool operator==(const NewCash1Template&) const = default;
};

struct MomentSignTemplate {
    double bonusNum = 0;
    int id = 0;
    int moment = 0;  // the hour from which it can be signed
    JSON_FIELDS(bonusNum, id, moment)
};

struct NewDrawTemplate {
    int id = 0;
    double bonusNum = 0;
    std::string desc;
    int bonusType = 0;
    JSON_FIELDS(id, bonusNum, desc, bonusType)
};

struct NewSignTemplate {
    int id = 0;
    double rewardNum = 0;
    JSON_FIELDS(id, rewardNum)
};

enum class ClockInState { Ing = 1, CanGet = 2, Finish = 3 };

struct FClockInPageTemplate {
    int id = 0;
    int needClockInNum = 0;
    int redTickets = 0;
    JSON_FIELDS(id, needClockInNum, redTickets)

    ClockInState State() const;
};

struct CDrawConstantTemplate {
    int single88DrawDurationTime = 0, single100DrawDurationTime = 0;
    int maxSingle100DrawCount = 0, maxSingle88DrawCount = 0;
    int maxCapsuleCount = 0;
    int maxDownRedCount = 0;
    int dMaxSingle100Count = 0;
    JSON_FIELDS(single88DrawDurationTime, single100DrawDurationTime, maxSingle100DrawCount,
                maxSingle88DrawCount, maxCapsuleCount, maxDownRedCount, dMaxSingle100Count)

    int GetMax100DrawCount() const;
};

struct CashDrawTemplate {
    int id = 0;
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc;
    JSON_FIELDS(id, bonusType, bonusNum, desc)
};

struct DSevenDaySignTemplate {
    int bonusType = 0;
    int icon = 0;
    double bonusNum = 0;
    JSON_FIELDS(bonusType, icon, bonusNum)
};

struct DTenDaySignTemplate {
    int bonusType = 0;
    double bonusNum = 0;
    JSON_FIELDS(bonusType, bonusNum)
};

struct DTurntableTemplate {
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc;
    JSON_FIELDS(bonusType, bonusNum, desc)
};

struct DWelfareConstantTemplate {
    int welfareLimit1 = 0, welfareLimit2 = 0;
    JSON_FIELDS(welfareLimit1, welfareLimit2)
};

struct DWelfareLevelTemplate {
    static constexpr int kNoReward = -1;  // of bonusNum

    int id = 0;
    int nextLevelExp = 0;
    int bonusNum = 0;
    JSON_FIELDS(id, nextLevelExp, bonusNum)
};

struct ExchangeCashTemplate {
    int id = 0;
    int needPassCount = 0;
    JSON_FIELDS(id, needPassCount)
};

// A cell of the 88 or the 100 wheel.
struct SingleDrawTemplate {
    int areaId = 0;
    int bonusType = 0;
    double bonusNum = 0;
    std::string desc, abroadDesc;
    JSON_FIELDS(areaId, bonusType, bonusNum, desc, abroadDesc)
};
using SingleDraw88Template = SingleDrawTemplate;
using SingleDraw100Template = SingleDrawTemplate;

// In tasks and in reward replies, this bonusType means gold and any other money.
inline constexpr int kGoldBonusType = 1;

// A daily task or an achievement.
struct TaskTemplate {
    static constexpr int kInProgress = 0, kClaimable = 1, kReceived = 2;  // of state

    double bonusNum = 0;  // -1: the grand prize
    int bonusType = 0;
    std::string desc;
    int excelId = 0;  // the id that claims it
    int state = 0;
    int targetId = 0;
    int targetNum = 0;
    int unclockNum = 0;
    int finishNum = 0;
    int targetType = 0;
    int taskId = 0, achieveId = 0;
    int showWithDraw = 0;
    double bonusNum2 = 0;  // welfare points
    JSON_FIELDS(bonusNum, bonusType, desc, excelId, state, targetId, targetNum, unclockNum, finishNum,
                targetType, taskId, achieveId, showWithDraw, bonusNum2)

    std::string GetShowBonusNum() const;
    bool isGoldReward() const { return bonusType == kGoldBonusType; }
    // Sorts claimable tasks first and received ones last.
    int GetPower() const { return state == kClaimable ? -1 : state == kReceived ? 1 : 0; }
};

struct TimeDownTemplate {
    double bonusNum = 0;
    int countTime = 0;  // in minutes
    int id = 0;
    JSON_FIELDS(bonusNum, countTime, id)
};

struct UnlockSingleDraw {
    int aDrawUnlockLevel = 0, aDrawUnlockType = 0;
    int bDrawUnlockLevel = 0, bDrawUnlockType = 0;
    JSON_FIELDS(aDrawUnlockLevel, aDrawUnlockType, bDrawUnlockLevel, bDrawUnlockType)
};

// How many withdrawals are left of one tier.
struct cashModelListItem {
    int id = 0;
    int num = 0;
    JSON_FIELDS(id, num)
};

struct CashChance {
    int64_t startTime = 0;
    int surplusTime = 0;  // in seconds
    double count = 0;     // the yuan on offer
    JSON_FIELDS(startTime, surplusTime, count)
};

struct CountdownTimeRed {
    int64_t startTime = 0;
    int surplusTime = 0;  // in seconds
    int id = 0;
    JSON_FIELDS(startTime, surplusTime, id)
};

struct MoneyRecordEntity {
    double param = 0;  // the amount
    double balance = 0;
    int recordType = 0;  // negative for gold
    int64_t createTime = 0;
    JSON_FIELDS(param, balance, recordType, createTime)

    static std::string GetRecordDesc(int recordType);
};

struct DividentRecordEntity {
    double param = 0;
    int recordType = 0;
    int64_t createTime = 0;
    JSON_FIELDS(param, recordType, createTime)
};

struct CashRecord {
    std::string cashID, cashDate;
    int cashNum = 0;
    JSON_FIELDS(cashID, cashDate, cashNum)
};

}  // namespace reward
