// Strategy F: tickets from red packets, a share of which also goes into a piggy bank.
//
// The client copies a field from the few replies that carry it, so each count changes with the request whose
// reply brings it: the cash task counts level passes, and the piggy bank opens with the day, read at log-in.
#include <algorithm>

#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_f {

// The length of the sign-in series. TicketsFor reads signTickets at the day less one, so that rule
// needs an entry for each of these days.
constexpr int kSignDays = 7;
// The cashId of the tier whose withdrawals FinishCashTask adds to.
constexpr int kCashTaskTier = 0;
constexpr int kCheckInTier = 2;  // a tier's cashType

// Values of dividentType, from 1 to 9. OpenPacket handles PiggyBank itself, so TicketsFor has no
// case for it and would refuse it.
enum class Packet { Level = 1, Bubble, PiggyBank, Task, Achievement, Wheel, Sign, ForcedAdvert, LevelLong };

// The task stops at its goal, so that its window never reads 14/10.
Json Pass(Player& player, const Json& request) {
    CountPass(player, request);
    const int64_t goal = player.Count("increaseCashNeedPass");
    player.account["hadPassForIncreaseCash"] = std::min(player.Count("hadPassForIncreaseCash") + 1, goal);
    return {};
}

// Uses up whatever entitles the player to the packet. For the plain kinds that is the advert itself.
int TicketsFor(Player& player, const Json& request, Json& reply) {
    switch (const Packet kind = request.at("dividentType")) {
        case Packet::Level:
        case Packet::LevelLong:
        case Packet::ForcedAdvert:
            return player.Roll(player.rule("levelTickets"));
        case Packet::Bubble:
            return player.Roll(player.rule("bubbleTickets"));
        case Packet::Task:
        case Packet::Achievement:
            return ClaimTask(player, kind == Packet::Task ? TaskKind::Daily : TaskKind::Achievement,
                             request.at("targetId"))
                .at("tickets");
        case Packet::Wheel: {
            player.Use("surplusTurntableNum", "今日抽奖次数已用完");
            const int index = player.RollIndex(player.rule("wheelLevels"));
            // The client's levels start at 1: index 2 goes out as level 3, while the tickets come
            // from entry 2.
            reply["rewardLevel"] = index + 1;
            return player.Roll(player.rule("wheelLevels").at(index).at("tickets"));
        }
        case Packet::Sign:
            player.SetOnce("hadSign", "今日已签到");
            // Add returns the raised count, so the first sign-in reads entry 0. SetOnce stands
            // before it so that a second try on the same day leaves the series where it is.
            return player.rule("signTickets").at(player.Add("totalSignCount") - 1);
        default:
            throw Refusal{"没有这项奖励"};
    }
}

Json EmptyPiggyBank(Player& player) {
    Require(player.Flag("canGetExtraTicket"), "请明日来领取");
    // Read before the bank is zeroed below, as both the balance and the reply need the old amount.
    const int64_t tickets = player.Count("extraTicket");
    player.account["canGetExtraTicket"] = false;
    player.account["extraTicket"] = 0;
    player.Add("currentTicket", tickets);
    return {{"dividents", tickets}, {"extraDividents", 0}};
}

Json OpenPacket(Player& player, const Json& request) {
    // Emptying the bank skips all that follows: it is not boosted, puts nothing back into the bank
    // and does not count as a packet of the day.
    if (request.at("dividentType").get<Packet>() == Packet::PiggyBank) return EmptyPiggyBank(player);

    Json reply;
    int tickets = TicketsFor(player, request, reply);
    // The boost comes before the bank's share, so the share grows with it. With a factor of 2 and
    // 20 percent, 37 tickets become 74, and the bank gets 1480 / 100 = 14, rounded down. The
    // balance still receives the full 74.
    if (player.Count("multipleIconSurplusTime") > 0) tickets *= player.rule("boostFactor").get<int>();
    const int saved = tickets * player.rule("piggyBankPercent").get<int>() / 100;
    player.Add("currentTicket", tickets);
    player.Add("extraTicket", saved);
    // Equality counts the day once, at the very packet that reaches the goal; with >= each later
    // packet would add another day.
    if (player.Add("todayRedCount") == player.Count("perClockNeedPass")) player.Add("cumulateClockInCount");

    player.Add("totalRedCount");
    // Needs the count raised above, and equality again makes it once a day. The tickets are
    // already worked out, so the packet that starts the boost does not profit from it.
    const bool startsBoost = player.rule("boostAtPacketOfDay") == player.Count("todayRedCount");
    if (startsBoost) player.account["multipleIconSurplusTime"] = player.rule("boostSeconds");
    // Merges into the reply, because a plain assignment would lose the wheel's rewardLevel.
    reply.update({{"dividents", tickets}, {"extraDividents", saved}, {"isShowHelpWindow", startsBoost}});
    return reply;
}

Json ClaimCheckIn(Player& player, const Json& request) {
    const Json& row = RowWith(player.page("clockInPage"), "id", request.at("id"));
    Require(row.at("needClockInNum") <= player.Count("cumulateClockInCount"), "打卡天数不足");
    // The check-in days are a threshold and are not spent, so this list is what stops a second
    // claim of the same row.
    player.ListOnce("receiveClockIdList", row.at("id"), "奖励已领取");
    player.Add("currentTicket", row.at("redTickets"));
    return {{"clockTicket", row.at("redTickets")}};
}

Json FinishCashTask(Player& player, const Json&) {
    // Spends the passes of one finished task, so the next one starts counting anew.
    player.Use("hadPassForIncreaseCash", "任务还未完成", player.Count("increaseCashNeedPass"));
    const int left = WithdrawalsLeft(player, RowWith(player.page("cashPage"), "cashId", kCashTaskTier)) + 1;
    SetWithdrawalsLeft(player, kCashTaskTier, left);
    return {{"pointThreeCashNum", left}};
}

Json Withdrawals(Player& player, const Json&) {
    Json lines = Json::array();
    // A copy, so that dropping the balance leaves the account's own record whole.
    for (Json line : player.account.value("moneyRecord", Json::array())) {
        line.erase("balance");
        // Inserting at the front reverses the record, so the entry stored last comes first.
        if (line.at("recordType").get<Entry>() == Entry::Withdrawal) lines.insert(lines.begin(), line);
    }
    return {{"dividentRecord", lines}};
}

// A tier tagged with check-in days waits for them; the others ask only for the balance.
bool Qualifies(const Player& player, const Json& tier) {
    return tier.value("cashType", 0) != kCheckInTier ||
           player.Count("cumulateClockInCount") >= tier.value("needClock", 0);
}

void Refresh(Player& player) {
    const int64_t second = player.nowMs / 1000;
    // Without a stored end of week the default lies one second ahead, so the first refresh does
    // not count as a new week. The line below overwrites the stored end and must stay after this
    // one.
    const bool isNewWeek = second >= player.account.value("weekEndsAtSecond", second + 1);
    player.account["weekEndsAtSecond"] = second + SecondsLeftInWeek(player.nowMs);
    for (const Json& tier : player.page("cashPage")) {
        // A new week sets a weekly tier to 1 whatever was left, so unused withdrawals do not add
        // up. Other tiers keep their count.
        const int left = isNewWeek && IsWeekly(tier) ? 1 : WithdrawalsLeft(player, tier);
        SetWithdrawalsLeft(player, tier.value("cashId", 0), left);
    }
    RestartSeries(player, "totalSignCount", "hadSign", kSignDays);
}

}  // namespace strategy_f

Strategy StrategyF() {
    using namespace strategy_f;
    return {.routes =
                {
                    {"gamepass", Pass, kGamePassFields, No::GamePass},
                    {"ad/divident", OpenPacket,
                     "currentTicket extraTicket redPoint surplusTurntableNum totalSignCount hadSign adTips "
                     "certificationTips canGetExtraTicket multipleIconSurplusTime needCaptcha todayRedCount "
                     "cumulateClockInCount",
                     No::Tips, "dividentType"},
                    {"receive/clock_reward", ClaimCheckIn, "receiveClockIdList currentTicket"},
                    {"increase/cash_num", FinishCashTask, "hadPassForIncreaseCash increaseCashNeedPass"},
                    {"divide/record", Withdrawals},
                },
            .refresh = Refresh,
            .qualifies = Qualifies};
}

}  // namespace sandbox
