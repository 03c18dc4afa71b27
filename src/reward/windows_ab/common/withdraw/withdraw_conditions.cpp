/*
 * Works out what stands between the player and a chosen withdrawal tier, and how to word it.
 * ConditionsOf checks the balance, lets the rules of the current strategy fill a
 * WithdrawConditions, then applies the weekly wait and the order of the tiers. All steps write to
 * the same result, so a later refusal replaces an earlier tip. An empty cashTips at the end means
 * that none of them refused.
 */
#include "reward/windows_ab/common/withdraw/withdraw_conditions.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"

namespace reward {
namespace {

constexpr int kPassCountType = 3;  // of cashType, under strategy B
constexpr int kNextDay = 2;        // the day of a log-in condition that means tomorrow

// A condition of strategy D. In its line {0} is "have/need"; in its tip, what is missing.
struct CountedCondition {
    int type;
    // The player's counter as a pointer to member, so that one loop can serve all the conditions.
    int GCNewLogin::*counter;
    const char* line;
    const char* tip;
};

constexpr CountedCondition kCountedConditions[] = {
    {1, &GCNewLogin::totalPassCount, "累计获得红包{0}", "再获得{0}个红包后可提现"},
    {2, &GCNewLogin::cashAdCount, "观看视频{0}次", "再观看{0}次视频后可提现"},
    {3, &GCNewLogin::cumulateLoginDays, "连续登录{0}天", "再连续登录{0}天后可提现"},
    {4, &GCNewLogin::totalLoginDays, "累计登录{0}天", "再登录{0}天后可提现"},
};

template <class T>
std::string Red(const T& value) {
    return FormatText("<color=#FF0000>{0}</color>", value);
}

// Widened so that the subtraction can't overflow. It falls to 0 or below once the need is met: 3
// of 5 gives 2, and 7 of 5 gives -2.
int64_t Missing(int have, int need) {
    return int64_t{need} - have;
}

void Explain(const ChosenTier& tier, std::string text, WithdrawConditions& result) {
    result.note = {tier.amountText + "提现说明:", std::move(text)};
}

// Sets both the tip and the note. Explain alone leaves cashTips as it is and so refuses nothing.
void Refuse(const ChosenTier& tier, const std::string& reason, WithdrawConditions& result) {
    result.cashTips = reason;
    Explain(tier, reason, result);
}

// Fills clockIn whether or not the goal is reached, and refuses only below it. With 3 of 7 days
// the bar stands at 3/7, isDone is false, and the tip gets 7 and the 4 that are missing.
void RequireClockIn(int neededDays, WithdrawConditions& result) {
    const GCNewLogin& player = account();
    const int days = player.cumulateClock;
    // This counts today's passes, not days. With 2 of 5 done 3 are left; at 0 or below the day
    // reads as clocked in.
    const int64_t passesToGo = Missing(player.GetTodayClockCount(), player.perClockNeedPass);
    result.clockIn = {
        .title = FormatText("已打卡{0}天,连续打卡{1}天可提现", Red(days), neededDays),
        .today = passesToGo < 1 ? "今日已打卡成功"
                                : FormatText(texts().CashDaKaTips01, player.perClockNeedPass, passesToGo),
        .progressText = FormatText("打卡{0}/{1}", Red(days), neededDays),
        .progress = Progress(days, neededDays),
        .isDone = days >= neededDays,
    };
    if (days < neededDays)
        result.cashTips = FormatText(texts().CashDaKaTips02, neededDays, Missing(days, neededDays));
}

void ApplyRulesOfB(const ChosenTier& tier, WithdrawConditions& result) {
    const int need = tier.row.needClock, passes = account().totalPassCount;
    const std::string progress = FormatText(texts().CashNewbieTips01, Red(need)) + "\n" +
                                 FormatText(texts().CashNewbieTips02, Red(passes));
    // Refuses only when the passes fall short of the goal, and leaves the tip alone otherwise.
    const auto requirePasses = [&](int goal, const std::string& lead) {
        if (passes < goal)
            result.cashTips = lead + FormatText(texts().CashNewbieTips03, Missing(passes, goal));
    };

    if (tier.row.cashType == NewCash1Template::kNewcomerType && need >= 1) {
        Explain(tier, "新手专享," + progress, result);
        const auto& chances = tables().cashChance;
        // The goal comes from the first row of cashChance, and from the tier's own need when that
        // table is empty. The note and the lead still name the tier's need, so the two numbers may
        // differ.
        requirePasses(chances.empty() ? need : chances.front().needPassCount,
                      FormatText(texts().CashNewbieTips04, need) + "\n");
    } else if (tier.row.cashType == NewCash1Template::kCheckInType) {
        RequireClockIn(need, result);
    } else if (tier.row.cashType == kPassCountType) {
        Explain(tier, progress, result);
        requirePasses(need, FormatText(texts().CashNewbieTips01, need));
    }
}

void ApplyRulesOfC(const ChosenTier& tier, WithdrawConditions& result) {
    const int value = tier.row.conditionValue0;
    if (tier.row.conditionType0 == NewCash1Template::kCheckInCondition) return RequireClockIn(value, result);
    // Other condition types leave the result as it is, which refuses nothing.
    if (tier.row.conditionType0 != NewCash1Template::kLoginCondition) return;

    if (value != kNextDay) return Refuse(tier, std::to_string(value) + "日登录后可提现", result);
    // Explain gives a note without a refusal here, while the line after it sets the tip as well.
    if (account().checkClockCashIdList(tier.row.GetId())) return Explain(tier, "可立即提现", result);
    Refuse(tier, "明日登录,立即提现", result);
}

void ApplyRulesOfD(const ChosenTier& tier, WithdrawConditions& result) {
    std::string lines;
    // Both conditions add a line, but an unmet second one overwrites the tip of the first. With 4
    // of 5 red packets and 1 of 3 videos the note shows "4/5" and "1/3", and the tip asks for 2
    // more videos.
    for (const auto& [type, need] : {std::pair{tier.row.conditionType0, tier.row.conditionValue0},
                                     std::pair{tier.row.conditionType1, tier.row.conditionValue1}}) {
        const auto* condition = std::ranges::find(kCountedConditions, type, &CountedCondition::type);
        // A type that the table doesn't have adds neither a line nor a refusal.
        if (condition == std::end(kCountedConditions)) continue;
        // The arrow binds before the member pointer, so this reads the account's field that the
        // condition names.
        const int have = account().*condition->counter;
        if (!lines.empty()) lines += ",";
        lines += FormatText(condition->line, Red(FormatText("{0}/{1}", have, need)));
        if (have < need) result.cashTips = FormatText(condition->tip, Missing(have, need));
    }
    if (!lines.empty()) result.note = {"提现需求", lines};
}

// Strategies C and D pay their tiers in order.
bool WaitsForEarlierTier(const NewCash1Template& row) {
    // Under C the earlier tier is the one with the next lower id: 3 waits until checkCashIdList
    // accepts 2, and 0 waits for nothing.
    if (IsStrategy("C")) return row.GetId() > 0 && !account().checkCashIdList(row.GetId() - 1);
    // Under D a tier that checkClockCashIdList accepts skips the queue, and so does one without an
    // earlier row.
    if (!IsStrategy("D") || account().checkClockCashIdList(row.GetId())) return false;
    const auto earlier = tables().GetLastIdTemplate(row);
    return earlier && !account().checkCashIdList(earlier->GetId());
}

std::optional<std::string> Description(int position) {
    if (IsStrategy("F")) return texts().red6WithDrawTips;
    const std::vector<std::string>& formats = tables().cashConditionDesc;
    if (formats.empty()) return std::nullopt;
    // Positions past the end share the last format: with 3 formats, position 5 uses index 2. The
    // empty list has to be ruled out first, as its size less 1 would wrap round.
    return FormatText(formats[std::min<size_t>(position, formats.size() - 1)], account().totalPassCount);
}

}  // namespace

WithdrawConditions ConditionsOf(const ChosenTier& tier) {
    WithdrawConditions result;
    // Set before the first return, so a tier that the player can't afford is described too.
    result.description = Description(tier.position);
    if (!account().CanAfford(tier.row.cashAmount)) {
        result.cashTips = "余额不足";
        // Without the balance no other rule is tried, and note and clockIn stay unset.
        return result;
    }

    if (IsStrategy("B")) ApplyRulesOfB(tier, result);
    if (IsStrategy("C")) ApplyRulesOfC(tier, result);
    if (IsStrategy("D")) ApplyRulesOfD(tier, result);
    // Comes after the strategy's rules, so that the wait replaces their tip and note.
    if (!tier.weeklyWait.empty()) Refuse(tier, tier.weeklyWait + "后方可再次提现", result);
    // Checked last, so that an unpaid earlier tier outweighs every other reason.
    if (WaitsForEarlierTier(tier.row)) {
        Refuse(tier, "请先提现前面的档位", result);
        // Refuse replaces the tip and the note but not clockIn, which would otherwise remain
        // beside a refusal that has nothing to do with it.
        result.clockIn.reset();
    }
    // C and D also show the conditions that are met.
    result.isExplained = (result.note || result.clockIn) && (IsStrategy("CD") || !result.cashTips.empty());
    // Under B, then, a tier whose conditions are met may carry a note and still not count as
    // explained.
    return result;
}

}  // namespace reward
