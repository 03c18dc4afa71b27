#pragma once

// Level passes and adverts, which all strategies report.

#include "reward/core/enums.h"
#include "reward/core/net/cg_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

struct GCGamePass : GCBase {
    static constexpr int kFailed = 0, kPassed = 1, kIgnored = 2;  // of result

    double redMoney = 0;
    int gold = 0, bonusType = 0;
    double nextMultipleRed = 0;
    int surplusCashDrawTime = 0;
    double currentMoney = 0;
    int64_t currentGold = 0;
    int cumulateClock = 0, redPoint = 0;
    bool indulgeState = false;
    int needPassForExchangeCash = 0;
    bool hadBubbleRed = false, hadBoxRed = false;
    int todayPassCount = 0;
    bool hadClock = false;
    std::string clockedCashIdList;
    int totalPassCount = 0, hadAdShow = 0, totalCashDrawCount = 0;
    int singleADrawRemainTime = 0, singleASurplusCount = 0;
    int singleBDrawRemainTime = 0, singleBSurplusCount = 0;
    int increaseCashNeedPass = 0, hadPassForIncreaseCash = 0;
    int result = kPassed;
    bool needCaptcha = false;
    JSON_FIELDS(redMoney, gold, bonusType, nextMultipleRed, surplusCashDrawTime, currentMoney, currentGold,
                cumulateClock, redPoint, indulgeState, needPassForExchangeCash, hadBubbleRed, hadBoxRed,
                todayPassCount, hadClock, clockedCashIdList, totalPassCount, hadAdShow, totalCashDrawCount,
                singleADrawRemainTime, singleASurplusCount, singleBDrawRemainTime, singleBSurplusCount,
                increaseCashNeedPass, hadPassForIncreaseCash, result, needCaptcha)

    double GetRewardNum() const { return bonusType == kGoldBonusType ? gold : redMoney; }
    bool isSuccessPass() const { return result != kFailed; }
};

struct CGGamePass : Request<CGGamePass, GCGamePass> {
    static constexpr int kLuckyPacketPass = 1;  // of passType

    CGGamePass(int maxPassId, int playerLevel, int passType = 0)
        : Request("gamepass", kMultiPath),
          maxPassId(maxPassId),
          playerLevel(playerLevel),
          passType(passType) {}

    int maxPassId, playerLevel, passType;
    JSON_FIELDS_AFTER(CGBase, maxPassId, playerLevel, passType)
};

struct GCDoubleReward : GCBase {
    double currentMoney = 0;
    int64_t currentGold = 0;
    double redMoney = 0;
    int bonusType = 0, gold = 0, welfareLevel = 0, welfareExp = 0;
    double exp = 0;
    JSON_FIELDS(currentMoney, currentGold, redMoney, bonusType, gold, welfareLevel, welfareExp, exp)

    double GetRewardNum() const { return bonusType == kGoldBonusType ? gold : redMoney; }
};

struct CGDoubleReward : Request<CGDoubleReward, GCDoubleReward> {
    explicit CGDoubleReward(DoubleRewardType type) : Request("double/reward", kMultiPath), doubleType(type) {}

    DoubleRewardType doubleType;
    JSON_FIELDS_AFTER(CGBase, doubleType)
};

struct GCADCount : GCBase {
    int singleBSurplusCount = 0, todayAdCount = 0, totalAdCount = 0, cashAdCount = 0;
    bool hadClock = false;
    int cumulateClock = 0;
    std::string clockedCashIdList;
    int welfareLevel = 0, welfareExp = 0, exp = 0, multipleExp = 0, adType = 0;
    int surplusCanMultipleWelfareAdCount = 0, surplusNoMultipleWelfareAdCount = 0;
    int64_t surplusCanMultipleWelfareTime = 0, surplusNoMultipleWelfareTime = 0;
    bool needCaptcha = false;
    JSON_FIELDS(singleBSurplusCount, todayAdCount, totalAdCount, cashAdCount, hadClock, cumulateClock,
                clockedCashIdList, welfareLevel, welfareExp, exp, multipleExp, adType,
                surplusCanMultipleWelfareAdCount, surplusNoMultipleWelfareAdCount,
                surplusCanMultipleWelfareTime, surplusNoMultipleWelfareTime, needCaptcha)
};

struct CGADCount : Request<CGADCount, GCADCount> {
    // Of adType.
    static constexpr int kRewardedVideo = 1, kWelfareGetOne = 3, kWelfareMultiply = 4, kWelfareWatch = 5;

    CGADCount(double price, bool isActiveClick, int adType)
        : Request("ad/counting"), adType(adType), isActiveClick(isActiveClick), price(price) {}

    static Ptr SendStaticMessage(double price, bool isActiveClick, int delaySeconds, int adType,
                                 Callback<const GCADCount&> endAction = {});
    static void ReceiveMsg(const GCADCount& reply);
    static void ShowGetTips(double welfarePoints);

    int adType;
    bool isActiveClick;
    double price;
    JSON_FIELDS_AFTER(CGBase, adType, isActiveClick, price)
    Callback<const GCADCount&> endAction;
};

}  // namespace reward
