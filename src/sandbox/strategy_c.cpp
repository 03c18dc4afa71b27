// Strategy C: two prize wheels, a slot machine and a countdown packet that earns wheel chances.
#include <algorithm>

#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_c {

// Play compares the request's playType with these three and refuses any other value.
constexpr int kWheel88 = 100, kWheel100 = 101, kSlotMachine = 102;
// Both the number of draws in a ten-draw and the chances it costs, so one chance buys one draw.
constexpr int kChancesPerTenDraw = 10;
// The wheels' goals, past which their windows would read 90元/88元 or 104/100.
constexpr double kCashGoalYuan = 88;
constexpr int64_t kLuckyStarGoal = 100;

// Matched against a cell's bonusType. Spin adds nothing to the account for a value outside the
// list, but still returns the cell among the results.
enum class Cell { RedPacket = 1, WeChatCash, Cash, LuckyStar };
enum class Condition { Passes = 1, CheckInDays, None };

// Keys only: page names the cells to draw from, the next four name counters in the account, and
// results names the field of the reply.
struct Wheel {
    const char *page, *secondsLeft, *chances, *usedToday, *usedEver, *results;
};

constexpr Wheel kCashWheel{"singleADraw",           "singleADrawRemainTime", "singleASurplusCount",
                           "todayUsedSingleACount", "totalUseSingleACount",  "resultAList"};
constexpr Wheel kStarWheel{"singleBDraw",           "singleBDrawRemainTime", "singleBSurplusCount",
                           "todayUsedSingleBCount", "totalUseSingleBCount",  "resultBList"};

int Limit(const Player& player, const char* name) {
    return player.page("constants").at(name);
}

// A wheel's first draw is single and free; every later one is a ten-draw.
Json Spin(Player& player, const Wheel& wheel, const char* dailyLimit) {
    Require(player.Count(wheel.secondsLeft) > 0, "活动已结束");
    // The limit is tested before the draws are added, so a ten-draw that starts below it runs in
    // full: with a limit of 50, a player at 41 goes on to 51.
    Require(player.Count(wheel.usedToday) < Limit(player, dailyLimit), "今日抽奖次数已用完");
    // Must be read before usedEver is raised below, or no draw would count as the first.
    const bool isFirst = player.Count(wheel.usedEver) == 0;
    const int draws = isFirst ? 1 : kChancesPerTenDraw;
    if (!isFirst) player.Use(wheel.chances, "抽奖次数不足", draws);
    player.Add(wheel.usedToday, draws);
    player.Add(wheel.usedEver, draws);

    const Json& cells = player.page(wheel.page);
    Json results = Json::array();
    for (int i = 0; i < draws; ++i) {
        const Json& cell = cells.at(player.RollIndex(cells));
        const Cell kind = cell.at("bonusType");
        const double amount = cell.at("bonusNum");
        if (kind == Cell::RedPacket) player.Pay({amount}, Entry::Wheel);
        if (kind == Cell::WeChatCash || kind == Cell::Cash) {
            // Only what still fits under the goal is added: with 86.5 held, a cell of 3 adds 1.5.
            // The max keeps room from going negative, which would turn the prize into a deduction.
            const double room = std::max(0.0, kCashGoalYuan - player.Amount("singleACurrentMoney"));
            player.AddMoney("singleACurrentMoney", std::min(amount, room));
        }
        if (kind == Cell::LuckyStar) {
            // The same cap in whole stars: at 97, a cell of 5 adds 3. The cast drops any fraction
            // of the amount.
            const int64_t room = std::max<int64_t>(0, kLuckyStarGoal - player.Count("singleBCurLuckyStar"));
            player.Add("singleBCurLuckyStar", std::min(static_cast<int64_t>(amount), room));
        }
        results.push_back(cell);
    }
    // The cells go out as JSON text inside the reply, not as a nested array.
    return {{wheel.results, results.dump()}};
}

Json Play(Player& player, const Json& request) {
    const int playType = request.at("playType");
    if (playType == kWheel88) return Spin(player, kCashWheel, "maxSingle88DrawCount");
    if (playType == kWheel100) {
        // The star wheel has a daily limit of its own for accounts whose userType is D; the cash
        // wheel has one limit for all.
        const bool isD = player.account.at("userType") == "D";
        return Spin(player, kStarWheel, isD ? "dMaxSingle100Count" : "maxSingle100DrawCount");
    }
    Require(playType == kSlotMachine, "没有这项活动");
    // Add returns the raised count, hence <=: with a limit of 5, the fifth play passes and the
    // sixth is refused.
    Require(player.Add("todayCapsuleCount") <= Limit(player, "maxCapsuleCount"), "今日次数已用完");
    const double yuan = player.RollYuan(player.rule("slotMachineYuan"));
    player.Pay({yuan}, Entry::SlotMachine);
    return {{"redMoney", yuan}};
}

// The countdown is kept as JSON text, which Claim parses again. Claim pays only when surplusTime
// reads 0.
void StartCountdown(Player& player) {
    const Json countdown = {
        {"startTime", player.nowMs}, {"surplusTime", player.rule("countdownSeconds")}, {"id", 1}};
    player.account["downTimeRed"] = countdown.dump();
}

Json Claim(Player& player, const Json& request) {
    if (request.at("type").get<TaskKind>() != TaskKind::Countdown) return PayTask(player, request);
    Require(Json::parse(player.account.value("downTimeRed", "")).at("surplusTime") == 0, "时间还没到");
    // Chances still unspent count like those used today, so hoarding them earns no more packets:
    // with a limit of 50, 41 used and 9 left is already the end.
    Require(player.Count(kCashWheel.usedToday) + player.Count(kCashWheel.chances) <
                Limit(player, "maxDownRedCount"),
            "今日红包已领完");
    // Replaces the countdown that has just reached 0; without this the next claim would pass the
    // time check at once.
    StartCountdown(player);
    player.Add(kCashWheel.chances, player.rule("wheelChancesPerCountdown"));
    const Prize prize{player.RollYuan(player.rule("countdownYuan"))};
    return player.PayDoubling(prize, Entry::Countdown, Doubling::Countdown, Entry::CountdownDoubled);
}

void Refresh(Player& player) {
    // Starts a countdown only where the account has none, so a refresh never sets a running one
    // back.
    if (player.account.value("downTimeRed", "").empty()) StartCountdown(player);
    RefreshQualifiedTiers(player);
}

// A tier without a condition type is open to all, and a missing value counts as 0.
bool Qualifies(const Player& player, const Json& tier) {
    const int needed = tier.value("conditionValue0", 0);
    switch (tier.value("conditionType0", Condition::None)) {
        case Condition::Passes:
            return player.Count("totalPassCount") >= needed;
        case Condition::CheckInDays:
            return player.Count("cumulateClock") >= needed;
        case Condition::None:
            return true;
    }
    // Reached by the condition types that the enum does not list: such a tier with a value of 3
    // needs three login days.
    return player.Count("totalLoginDays") >= needed;
}

}  // namespace strategy_c

Strategy StrategyC() {
    using namespace strategy_c;
    return {.routes =
                {
                    {"play/single_draw", Play,
                     "currentMoney singleASurplusCount singleBSurplusCount todayUsedSingleACount "
                     "todayUsedSingleBCount totalUseSingleACount totalUseSingleBCount singleACurrentMoney "
                     "singleBCurLuckyStar",
                     No::Tips, "playType"},
                    // The countdown packet's reply has no result field, so a refusal must not look like one.
                    {"target/reward", Claim,
                     "currentMoney currentGold singleASurplusCount singleBSurplusCount downTimeRed", No::Tips,
                     "type"},
                },
            .refresh = Refresh,
            .qualifies = Qualifies};
}

}  // namespace sandbox
