#pragma once

// The player's reward account under strategies B to F. Field names are the wire's keys. Money is in yuan,
// and 10000 tickets make one. Lists stay the JSON texts that the server sent; an unreadable one reads as
// empty.

#include <optional>
#include <vector>

#include "framework/events/fevent.h"
#include "reward/core/enums.h"
#include "reward/core/net/gc_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

struct GCNewLogin : GCBase {
    static constexpr int kIdentityUnknown = -100;

    static inline engine::PerRun<framework::FEvent<>> currMoneyChange, currGoldChange;
    static inline engine::PerRun<framework::FEvent<>> WelfareExpChange;
    static inline engine::PerRun<framework::FEvent<int>> WelfareExpMoveChange;  // carries the new total
    static inline engine::PerRun<framework::FEvent<>> totalPassCountChange;
    static inline engine::PerRun<framework::FEvent<Red2BubbleType>> hadBubbleRedEvent;

    int64_t id = 0;
    double currentMoney = 0, totalMoney = 0;
    int64_t currentGold = 0;
    std::string cashedIdList;
    std::string bindIcon, nickName, openId;
    std::string token;
    std::string sub;  // the Apple account
    int totalPassCount = 0, totalCashDrawCount = 0, maxPassId = 0;
    int redPoint = 0;  // task rewards waiting
    int surplusDrawNum = 0;

    // Sign-in and check-in.
    bool hadSign = false;
    int cumulateSignCount = 0, cumulateClock = 0, cumulateClockInCount = 0, totalClock = 0;
    int cashConditionType = 0;
    int todayPassCount = 0, totalAdCount = 0, cashAdCount = 0;
    bool todayHadClock = false;
    int todayAdCount = 0, todayRedCount = 0, perClockNeedPass = 0;
    bool hadClock = false;
    std::string clockedCashIdList;
    int cumulateLoginDays = 0, playerLevel = 0, totalLoginDays = 0;
    std::string receiveClockIdList;

    // Strategy B. Times are seconds left.
    bool hadBubbleRed = false, hadBoxRed = false;
    int rainWaitTime = 0;
    int needPassForExchangeCash = 0;
    int64_t cashDrawStartTime = 0;
    int surplusCashDrawTime = 0;
    int exchangeCashTime = 0;  // the length of a period, in minutes
    int exchangeTimeCashPassNum = 0;
    std::optional<CashChance> cashChanceData;
    std::string countdownTimeRedList, momentSignList;

    // The 88 wheel (A), the 100 wheel (B) and the slot machine.
    int singleADrawRemainTime = 0, singleASurplusCount = 0, totalUseSingleACount = 0;
    double singleACurrentMoney = 0;
    int todayUsedSingleACount = 0;
    double singleATotalMoney = 0;
    int64_t singleBDrawRemainTime = 0;
    int singleBSurplusCount = 0, todayUsedSingleBCount = 0, totalUseSingleBCount = 0;
    double singleBCurLuckyStar = 0;
    std::string downTimeRed;
    int todayCapsuleCount = 0;

    // Strategy D.
    int totalSignCount = 0;
    bool tenDaysHadSign = false;
    int sevenDaySignCount = 0;
    bool canUseTenSignTurntable = false, sevenDaysHadSign = false;
    int welfareLevel = 0, welfareExp = 0;
    int surplusCanMultipleWelfareAdCount = 0, surplusNoMultipleWelfareAdCount = 0;
    int surplusDailyRedCount = 0;
    int64_t surplusCanMultipleWelfareTime = 0, surplusNoMultipleWelfareTime = 0;
    int totalCashCount = 0;

    // Strategy E.
    bool hadRed = false;
    int totalRedCount = 0;

    // Strategy F.
    int currentTicket = 0, extraDividents = 0, extraTicket = 0;
    bool canGetExtraTicket = false;
    int hadPassForIncreaseCash = 0, increaseCashNeedPass = 0;
    int surplusTurntableNum = 0;
    std::string cashModelList;
    int multipleIconSurplusTime = 0;

    int identity = kIdentityUnknown;  // 0: not certified
    std::string certificationTips;

    void VisitJson(engine::JsonFields& jsonField);

    // The setters store the value and then tell whoever shows it.
    void SetCurrentMoney(double money, bool needBroadEvent);
    void SetCurrentGold(int64_t gold, bool needBroadEvent);
    void SetTotalMoney(double money);
    void SetRedPoint(int count);
    void SetTotalPassCount(int count);
    void SetCumulateClockInCount(int count);
    void SetTodayRedCount(int count);
    void SetReceiveClockIdList(std::string list);
    void SetHadBubbleRed(bool value);
    void SetHadBubbleBox(bool value);
    void SetSingleASurplusCount(int value);
    void SetSingleBSurplusCount(int value);
    void SetDownTimeRed(std::string value);
    void SetTenDaySignState(bool state);
    void SetSevenDaySignState(bool state);
    void SetWelfareExp(int value, bool isBroadEvent);
    void SetHaveRed(bool value, bool isBroadEvent);
    void SetCurrentTicket(int num, bool needBroad);
    void SetExtraTicket(int num, bool needBroad);
    void RefreshCashListItem(int cashId, int surplusCount);

    void RefreshRed4SignRedPoint() const;
    void RefreshRed4FuliRedPoint() const;
    void RefreshRed6RedPoint() const;
    void RefreshDakaHongRedPoint() const;
    void RefreshData();

    // The balance in yuan, which under strategy F is the tickets.
    float CurrentMoney() const;
    // Use this to compare the balance with a tier: as a float, 0.7 yuan would fall short of 0.7.
    bool CanAfford(double yuan) const;
    std::string GetCurrentMoney() const;
    std::string GetCurrentGold() const { return std::to_string(currentGold); }
    float GetCanConvertMoney() const;
    std::string GetShowCurrentTicket() const { return std::to_string(currentTicket); }
    std::string GetShowExtraTicket() const { return std::to_string(extraTicket); }
    bool isBindWX() const { return !openId.empty(); }
    bool isBindAppleId() const { return !sub.empty(); }
    int GetTodayClockCount() const;
    std::vector<CountdownTimeRed> CountdownTimeRedList() const;
    std::optional<CountdownTimeRed> DownTimeRed() const;
    std::vector<int> haveMomentList() const;
    bool isMomentHaveSign(int momentId) const;
    bool checkCashIdList(int tierId) const;       // withdrawn already
    bool checkClockCashIdList(int tierId) const;  // its check-in condition is met
    bool checkDakaIdHaveExist(int rowId) const;
    int GetCashModelRemainCount(int tierId) const;
};

// The controller's account. Before log-in, and under strategy A, it is a blank one that belongs to nobody.
// A new log-in replaces it, so ask again in each handler and never keep the reference.
GCNewLogin& account();
bool hasAccount();

}  // namespace reward
