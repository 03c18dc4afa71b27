// Strategy D: two sign-in series, daily packets, and welfare levels that unlock cash prizes.
#include <algorithm>
#include <array>

#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_d {

// The signType of the ten-day series; Sign takes any other value for the seven-day one.
constexpr int kTenDaySign = 1;
constexpr int kStreakDays = 10;
// The cashType of the tiers that a turntable cell without money unlocks.
constexpr int kTenDayTier = 4;

// Values of adType, so Multiplied is 4 and Plain is 5. Other adverts earn no welfare points.
enum class WelfareAdvert { Multipliable = 3, Multiplied, Plain };

// welfareExp holds only the points gathered since the last level, so one gain can climb several.
// If levels 1 and 2 need 100 and 150, a player with 90 who gains 180 has 270, pays 100 and then
// 150, and stands at level 3 with 20.
void AddWelfare(Player& player, int points) {
    const Json& levels = player.page("welfareLevelInfo");
    player.Add("welfareExp", points);
    while (true) {
        // Levels count from 1 and rows from 0.
        const int needed = levels.at(player.Count("welfareLevel") - 1).at("nextLevelExp");
        if (player.Count("welfareExp") < needed) return;
        // The last level has no successor: the points stop at its nextLevelExp, and the level
        // never runs past the end of the table.
        if (player.Count("welfareLevel") == std::ssize(levels)) {
            player.account["welfareExp"] = needed;
            return;
        }
        player.Add("welfareExp", -needed);
        player.Add("welfareLevel");
    }
}

// The cool-down is tested before the turn is taken, so coming back too early costs no turn.
void UseWelfareTurn(Player& player, const char* turns, const char* coolDown) {
    Require(player.Count(coolDown) == 0, "时间还没到");
    player.Use(turns, "今日次数已用完");
    player.account[coolDown] = player.rule("welfareCoolDownSeconds");
}

Json CountWelfareAdvert(Player& player, const Json& request) {
    Json reply = CountAdvert(player, request);
    int points = player.rule("welfarePoints");
    switch (request.at("adType").get<WelfareAdvert>()) {
        case WelfareAdvert::Multipliable:
            UseWelfareTurn(player, "surplusCanMultipleWelfareAdCount", "surplusCanMultipleWelfareTime");
            // The plain points are paid now and the larger sum is only offered. With 10 plain and
            // 30 offered, the player gets 10 here and 30 more if a Multiplied advert follows.
            reply["multipleExp"] = player.account["offeredWelfare"] = player.rule("multipliedWelfarePoints");
            break;
        case WelfareAdvert::Multiplied:
            points = static_cast<int>(player.Count("offeredWelfare"));
            // The offer is spent with this advert, so it cannot pay a second time.
            player.account.erase("offeredWelfare");
            break;
        case WelfareAdvert::Plain:
            UseWelfareTurn(player, "surplusNoMultipleWelfareAdCount", "surplusNoMultipleWelfareTime");
            break;
        default:
            points = 0;
    }
    AddWelfare(player, points);
    reply["exp"] = points;
    return reply;
}

Json Sign(Player& player, const Json& request) {
    const bool isStreak = request.at("signType") == kTenDaySign;
    player.SetOnce(isStreak ? "tenDaysHadSign" : "sevenDaysHadSign", "今日已签到");
    // The raised count is the day of the series, from 1, so day 1 reads row 0. The daily flag is
    // set first, which keeps a repeated sign-in from moving the series on.
    const int64_t day = player.Add(isStreak ? "cumulateSignCount" : "sevenDaySignCount");
    const Json& row = player.page(isStreak ? "tenDaysSignPage" : "sevenDaysSignPage").at(day - 1);
    // Refresh compares this day with today to see whether the streak was broken.
    if (isStreak) player.account["streakDay"] = player.Count("day");
    if (isStreak && day == kStreakDays) player.account["canUseTenSignTurntable"] = true;
    player.Add("totalSignCount");
    player.Pay({row.at("bonusNum")}, Entry::Sign);
    return {{"bonusType", row.at("bonusType")}, {"bonusNum", row.at("bonusNum")}};
}

Json SpinTurntable(Player& player, const Json&) {
    Require(player.Flag("canUseTenSignTurntable"), "没有抽奖机会");
    // Each finished streak is worth one spin, so the right to it goes before the roll.
    player.account["canUseTenSignTurntable"] = false;
    const int index = player.RollIndex(player.page("dTurntableTemplate"));
    const Json& cell = player.page("dTurntableTemplate").at(index);
    if (cell.at("bonusType") == kMoneyCell) {
        player.Pay({cell.at("bonusNum")}, Entry::Lottery);
    } else {
        for (const Json& tier : player.page("cashPage")) {
            // Sets the count to 1 rather than adding 1, so a second win before a withdrawal does
            // not pile up.
            if (tier.value("cashType", 0) == kTenDayTier) SetWithdrawalsLeft(player, tier.at("id"), 1);
        }
    }
    return {{"areaID", index}, {"bonusType", cell.at("bonusType")}, {"bonusNum", cell.at("bonusNum")}};
}

Json Claim(Player& player, const Json& request) {
    if (request.at("type").get<TaskKind>() == TaskKind::DailyPacket) {
        player.Use("surplusDailyRedCount", "今日红包已领完");
        return PayReward(player, {player.RollYuan(player.rule("dailyPacketYuan"))}, Entry::DailyPacket,
                         Doubling::None, Entry::DailyPacketDoubled);
    }
    Json reply = PayTask(player, request);
    // Only tasks bring welfare points; the daily packet has returned above.
    AddWelfare(player, reply.at("exp"));
    return reply;
}

void Refresh(Player& player) {
    // An unused spin keeps the finished streak on show.
    if (!player.Flag("canUseTenSignTurntable")) {
        const int64_t today = player.Count("day");
        // One day's step keeps the streak: after signing on day 5, day 6 goes on and day 7 starts
        // from 0. Without a streakDay the default is today, so nothing is reset.
        if (today > player.account.value("streakDay", today) + 1) player.account["cumulateSignCount"] = 0;
        RestartSeries(player, "cumulateSignCount", "tenDaysHadSign", kStreakDays);
    } else if (player.Count("cumulateSignCount") >= kStreakDays) {
        // Marks today as signed while the spin waits, so that Sign refuses an eleventh day. Once
        // the spin is used, the branch above takes over again.
        player.account["tenDaysHadSign"] = true;
    }
    // This series has no test for gaps, so a missed day does not break it.
    RestartSeries(player, "sevenDaySignCount", "sevenDaysHadSign", player.page("sevenDaysSignPage").size());
    RefreshQualifiedTiers(player);
}

bool Meets(const Player& player, int condition, int needed) {
    // The order is the numbering of the condition types: 1 is the first name, 2 is cashAdCount. A
    // new counter belongs at the end, or existing tiers would test the wrong one. Numbers outside
    // the list, such as the default 0, count as met, and that test comes first so the index stays
    // in range.
    constexpr std::array kCounters{"totalPassCount", "cashAdCount", "cumulateLoginDays", "totalLoginDays"};
    return condition < 1 || condition > std::ssize(kCounters) ||
           player.Count(kCounters[condition - 1]) >= needed;
}

// A tier that some welfare level names in its bonusNum depends on that level alone: if level 3
// names tier 12, tier 12 opens at level 3 and its own conditions are not read. Other tiers must
// meet both of their conditions.
bool Qualifies(const Player& player, const Json& tier) {
    for (const Json& level : player.page("welfareLevelInfo")) {
        if (level.at("bonusNum") == tier.at("id")) return level.at("id") <= player.Count("welfareLevel");
    }
    return Meets(player, tier.value("conditionType0", 0), tier.value("conditionValue0", 0)) &&
           Meets(player, tier.value("conditionType1", 0), tier.value("conditionValue1", 0));
}

}  // namespace strategy_d

Strategy StrategyD() {
    using namespace strategy_d;
    return {.routes =
                {
                    {"ad/counting", CountWelfareAdvert, kAdCountFields},
                    {"signtrigger", Sign,
                     "cumulateSignCount totalSignCount currentMoney tenDaysHadSign sevenDaysHadSign "
                     "sevenDaySignCount canUseTenSignTurntable",
                     No::Result, "signType"},
                    {"turntable", SpinTurntable, "surplusTurntableNum currentMoney canUseTenSignTurntable",
                     No::Result},
                    {"target/reward", Claim, kTaskRewardFields, No::Result, "type"},
                },
            .refresh = Refresh,
            .qualifies = Qualifies};
}

}  // namespace sandbox
