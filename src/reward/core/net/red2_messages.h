/*
 * Pairs each CG request with the GC reply named in its Request base. The request gives a path and
 * the extra fields to send; the reply lists the JSON fields to read, and a field that cannot be
 * read keeps its default. Amounts won and the balances after them are separate members, so a
 * handler replaces the stored balance and does not add the reward to it.
 */
#pragma once

// The features that came with strategy B. Later strategies reuse several of them.

#include "reward/core/enums.h"
#include "reward/core/net/cg_base.h"
#include "reward/core/state/table_rows.h"

namespace reward {

// With gold 50 and redMoney 0.3, GetRewardNum gives 50 when bonusType equals kGoldBonusType and
// 0.3 otherwise.
struct GCBubbleRed : GCBase {
    // Reading a reply does not fill this slot; a handler has to assign it, as
    // CGRed5ReceiveRed::ReceiveMsg does with its own Instance.
    static inline Kept<GCBubbleRed> gcBubbleRed;

    double currentMoney = 0, redMoney = 0;
    int bonusType = 0, gold = 0;
    double nextMultipleRed = 0;
    JSON_FIELDS(currentMoney, redMoney, bonusType, gold, nextMultipleRed)

    double GetRewardNum() const { return bonusType == kGoldBonusType ? gold : redMoney; }
};

// The constructor passes the plain path. GetPath looks up the strategy when it is called, not when
// the request is built.
struct CGBubbleRed : Request<CGBubbleRed, GCBubbleRed> {
    explicit CGBubbleRed(Red2BubbleType type) : Request("bubble/red"), type(type) {}
    std::string GetPath() const override;

    Red2BubbleType type;
    // Only listed members are sent, so a new one needs an entry here as well.
    JSON_FIELDS_AFTER(CGBase, type)
};

struct GCCashDraw : GCBase {
    int areaId = 0, surplusCashDrawTime = 0;
    double bonusNum = 0;
    int bonusType = 0;
    double currentMoney = 0;
    // Stays empty when the reply has no such field, so test it before use.
    std::optional<CashChance> cashChanceData;
    int totalCashDrawCount = 0;
    bool result = false;
    JSON_FIELDS(areaId, surplusCashDrawTime, bonusNum, bonusType, currentMoney, cashChanceData,
                totalCashDrawCount, result)
};

struct CGCashDraw : Request<CGCashDraw, GCCashDraw> {
    CGCashDraw() : Request("cashdraw", kMultiPath) {}
};

struct GCLotteryTrigger : GCBase {
    int areaId = 0, surplusDrawNum = 0;
    double redMoney = 0, nextMultipleRed = 0;
    int hadAdShow = 0;
    JSON_FIELDS(areaId, surplusDrawNum, redMoney, nextMultipleRed, hadAdShow)
};

struct CGLotteryTrigger : Request<CGLotteryTrigger, GCLotteryTrigger> {
    CGLotteryTrigger() : Request("drawtrigger", kMultiPath) {}
};

// The `type` of a task list, and of a claim.
struct TaskKind {
    // These numbers are sent to the server, so they must not be renumbered.
    static constexpr int kEveryDay = 1, kAchieve = 2, kMomentSign = 3, kCountDownRed = 4, kDailyRed = 6;
};

struct GCRed2GetTaskReward : GCBase {
    std::string tip;
    int bonusType = 0, gold = 0;
    double bonusNum = 0, nextMultipleRed = 0, currentMoney = 0;
    int currentGold = 0;
    bool result = false;
    // Both lists arrive as text, so reading the reply does not check what is in them.
    std::string countdownTimeRedList, momentSignList;
    int hadAdShow = 0, welfareLevel = 0, welfareExp = 0, type = 0;
    double exp = 0;
    int surplusDailyRedCount = 0;
    JSON_FIELDS(tip, bonusType, gold, bonusNum, nextMultipleRed, currentMoney, currentGold, result,
                countdownTimeRedList, momentSignList, hadAdShow, welfareLevel, welfareExp, type, exp,
                surplusDailyRedCount)

    double GetRewardNum() const { return bonusType == kGoldBonusType ? gold : bonusNum; }
    // Stores the new balance without an event.
    void HandleResult() const;
};

struct CGRed2GetTaskReward : Request<CGRed2GetTaskReward, GCRed2GetTaskReward> {
    CGRed2GetTaskReward(int type, int id) : Request("target/reward", kMultiPath), type(type), id(id) {}

    int type, id;
    JSON_FIELDS_AFTER(CGBase, type, id)
};

struct GCRed2Task : GCBase {
    // Shared by the whole program and not part of the JSON. The lists of a reply stay in that
    // reply until a handler copies them here.
    static inline Kept<std::vector<TaskTemplate>> AchieveTemplates, TaskTemplates;
    static inline Kept<std::vector<TimeDownTemplate>> TimeDownTemplates;
    static inline Kept<std::vector<MomentSignTemplate>> MomentSignTemplates;

    // A list that the reply leaves out stays empty, so look at type before taking an empty list as
    // an answer.
    int type = 0;
    std::vector<TaskTemplate> achieveList, taskList;
    std::vector<TimeDownTemplate> timeDownRedList;
    std::vector<MomentSignTemplate> momentSignList;
    JSON_FIELDS(type, achieveList, taskList, timeDownRedList, momentSignList)
};

// All the lists share one reply class: add handlers with canMulti, and check the reply's type.
struct CGRed2Task : Request<CGRed2Task, GCRed2Task> {
    explicit CGRed2Task(int type) : Request("achieve", kMultiPath), type(type) {}

    int type;
    JSON_FIELDS_AFTER(CGBase, type)
};

struct GCRedRain : GCBase {
    static inline Kept<GCRedRain> gcRedRain;

    int rainWaitTime = 0;
    double rainMoney = 0;
    int bonusType = 0;
    double nextMultipleRed = 0, currentMoney = 0;
    JSON_FIELDS(rainWaitTime, rainMoney, bonusType, nextMultipleRed, currentMoney)
};

struct CGRedRain : Request<CGRedRain, GCRedRain> {
    CGRedRain() : Request("redrain", kMultiPath) {}
};

struct GCSignTrigger : GCBase {
    double redMoney = 0;
    bool hadSign = false;
    int cumulateSignCount = 0;
    double currentMoney = 0;
    JSON_FIELDS(redMoney, hadSign, cumulateSignCount, currentMoney)
};

// CGRed4Sign uses the same path with a signType and another reply class, so the path alone does
// not tell the two exchanges apart.
struct CGSignTrigger : Request<CGSignTrigger, GCSignTrigger> {
    CGSignTrigger() : Request("signtrigger", kMultiPath) {}
};

}  // namespace reward
