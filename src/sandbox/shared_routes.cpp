// Routes that work alike under every letter: tables, level passes, adverts, doubling, tasks and records.
#include <algorithm>

#include "sandbox/strategy.h"

namespace sandbox {
namespace {

constexpr int kRewardedAdType = 1;
constexpr int kOrderDoublingVideo = 1;
constexpr int kCheckInByAdverts = 2;
constexpr size_t kIdCardLength = 18, kOldIdCardLength = 15;

// Every kind but Daily maps to the achievements, here and in ClaimedList, so a caller must first
// rule out the kinds that have no such table, as PayTask does.
const char* TaskTable(TaskKind kind) {
    return kind == TaskKind::Daily ? "tasks" : "achievements";
}

const char* ClaimedList(TaskKind kind) {
    return kind == TaskKind::Daily ? "claimedTasks" : "claimedAchievements";
}

// Works on a copy of the table's rows, so the shared table keeps its "counter" names while the
// client gets progress instead. With a target of 5 and a count of 7, finishNum is capped at 5 and
// the state is 1 (claimable); a count of 3 gives state 0, and a claimed row has state 2 whatever
// its count.
Json TaskRows(const Player& player, TaskKind kind) {
    Json rows = player.table.at(TaskTable(kind));
    for (Json& row : rows) {
        const int64_t target = row.at("targetNum"), done = player.Count(row.at("counter"));
        const bool claimed = player.Listed(ClaimedList(kind), row.at("excelId"));
        row.erase("counter");
        row["finishNum"] = std::min(done, target);
        row["state"] = claimed ? 2 : done >= target ? 1 : 0;
    }
    return rows;
}

// A kind without a list here, such as DailyPacket, is answered with its type alone.
Json ListTasks(Player& player, const Json& request) {
    const TaskKind kind = request.at("type");
    Json reply = {{"type", kind}};
    if (kind == TaskKind::Daily) reply["taskList"] = TaskRows(player, kind);
    if (kind == TaskKind::Achievement) reply["achieveList"] = TaskRows(player, kind);
    if (kind == TaskKind::Moment) reply["momentSignList"] = player.table.at("moments");
    if (kind == TaskKind::Countdown) reply["timeDownRedList"] = player.table.at("countdownPackets");
    return reply;
}

Json Tables(Player& player, const Json&) {
    Json pages = player.table.at("pages");
    pages["cashPage"] = CashPage(player);
    return pages;
}

Json Double(Player& player, const Json& request) {
    const std::string kind = std::to_string(request.at("doubleType").get<int>());
    // A copy, not a reference: the offer is erased from the account before its amount, kind of
    // money and entry are read. Erasing it makes each offer pay once.
    const Json offers = player.account.value("doublings", Json::object());
    // An advert with nothing left to double is answered, and pays nothing.
    if (!offers.contains(kind)) return Prize().Reply();
    player.account["doublings"].erase(kind);
    const Prize prize{offers[kind].at("amount"), offers[kind].at("isGold")};
    player.Pay(prize, offers[kind].at("entry"));
    return prize.Reply();
}

// Neither the name nor the number is kept.
Json Certify(Player& player, const Json& request) {
    const size_t length = request.value("cardNo", "").size();
    // The length is counted in bytes, and neither the digits nor the checksum is examined.
    Require(!request.value("realName", "").empty() && (length == kIdCardLength || length == kOldIdCardLength),
            "认证失败");
    player.account["identity"] = 1;
    return {};
}

Json CheckCaptcha(Player& player, const Json& request) {
    Require(!request.value("captchaTicket", "").empty(), "验证失败");
    player.account["needCaptcha"] = false;
    return {};
}

Json CloseAccount(Player& player, const Json&) {
    player.account["closed"] = true;
    return {};
}

Json MoneyRecord(Player& player, const Json&) {
    return {{"moneyRecord", player.account.value("moneyRecord", Json::array())}};
}

// Counts at most one check-in while hadClock is set. The callers must raise today's counter first:
// with perClockNeedPass at 5, it is the fifth pass or advert itself that checks in, not the one
// after it.
void CheckIn(Player& player) {
    const bool byAdverts = player.Count("cashConditionType") == kCheckInByAdverts;
    const int64_t progress = player.Count(byAdverts ? "todayAdCount" : "todayPassCount");
    if (player.Flag("hadClock") || progress < player.Count("perClockNeedPass")) return;
    player.account["hadClock"] = true;
    player.Add("cumulateClock");
    player.Add("totalClock");
}

}  // namespace

Strategy StrategyOf(char letter) {
    constexpr std::array kStrategies{StrategyA, StrategyB, StrategyC, StrategyD, StrategyE, StrategyF};
    // The array holds functions, so only the chosen strategy is built. A letter below 'A' gives a
    // negative index, which turns into a huge unsigned one, and at() throws for it as it does for
    // a letter past F.
    return kStrategies.at(letter - 'A')();
}

std::vector<Route> SharedRoutes() {
    // The handlers return only what is not account state; the field lists name what is added from
    // the account. A new account field that the client must see after a request therefore has to
    // be named here too.
    return {
        {"login", [](Player& player, const Json&) { return PublicAccount(player); }},
        {"init/simple/models", Tables},
        {"init/simple_models", Tables},
        {"init/simple_modules", Tables},
        {"log/out", CloseAccount, "", No::Result},
        {"identity/certification", Certify, "certificationTips", No::Result},
        {"captcha/check", CheckCaptcha, "", No::Result},
        {"trackio", NoChange},
        {"wechat/cash", Withdraw,
         "cashedIdList currentMoney cumulateClock totalCashCount clockedCashIdList cashAdCount totalClock "
         "todayPassCount currentTicket",
         No::Result},
        {"money/record", MoneyRecord},
        {"gamepass", PayPass, kGamePassFields, No::GamePass},
        {"double/reward", Double, "currentMoney currentGold welfareLevel welfareExp"},
        {"ad/counting", CountAdvert, kAdCountFields},
        {"achieve", ListTasks},
        {"target/reward", PayTask, kTaskRewardFields, No::Result, "type"},
    };
}

// Counted afresh from the rows in state 1, so a claim lowers the red point without any bookkeeping
// of its own. Moments and countdowns do not count towards it.
void RefreshShared(Player& player) {
    int claimable = 0;
    for (TaskKind kind : {TaskKind::Daily, TaskKind::Achievement}) {
        for (const Json& row : TaskRows(player, kind)) claimable += row.at("state") == 1;
    }
    player.account["redPoint"] = claimable;
}

Json PublicAccount(const Player& player) {
    Json account = player.account;
    // Removes the fields from a copy, so the stored account stays whole. A new field that the
    // client must not see has to be listed in the "serverOnly" table.
    for (const std::string field : player.table.at("serverOnly")) account.erase(field);
    return account;
}

Json NoChange(Player&, const Json&) {
    return {};
}

void CountPass(Player& player, const Json& request) {
    for (const char* field : {"maxPassId", "playerLevel"}) {
        // Replaying an earlier level, or leaving the field out, cannot lower the progress: level 3
        // after level 8 leaves 8.
        player.account[field] = std::max<int64_t>(player.Count(field), request.value(field, 0));
    }
    player.Add("totalPassCount");
    player.Add("todayPassCount");
    CheckIn(player);
}

Json PayPass(Player& player, const Json& request) {
    CountPass(player, request);
    const Json& cycle = player.rule("passes");
    Require(!cycle.empty(), "活动暂未开放");
    // CountPass has already counted this pass, hence the minus one: the first pass takes row 0,
    // and with three rows the fourth pass takes row 0 again. An empty cycle is refused above
    // because it would mean a division by zero.
    const Json& pass = cycle.at((player.Count("totalPassCount") - 1) % cycle.size());
    const Prize prize = pass.contains("gold") ? Prize{static_cast<double>(player.Roll(pass["gold"])), true}
                                              : Prize{player.RollYuan(pass.at("yuan"))};
    // The lucky packet's window asks for its doubling without naming a kind.
    const Doubling doubling = request.value("passType", 0) == 1 ? Doubling::None : Doubling::GamePass;
    Json reply = player.PayDoubling(prize, Entry::GamePass, doubling, Entry::GamePassDoubled);
    // The multiple includes the prize itself, so the advert is worth one share less: a prize of
    // 0.2 with a multiple of 3 offers a further 0.4.
    const double extra = prize.amount * (player.rule("passVideoMultiple").get<int>() - 1);
    player.OfferDoubling({extra, prize.isGold}, doubling, Entry::GamePassDoubled);

    const int order = pass.value("hadAdShow", 0);
    if (order == kOrderDoublingVideo) player.OfferDoubling(prize, Doubling::Advert, Entry::GamePassDoubled);
    reply["hadAdShow"] = order;
    // A merge patch overwrites fields and does not add to them; a null in the grants removes the
    // field.
    if (pass.contains("grants")) player.account.merge_patch(pass["grants"]);
    return reply;
}

Json CountAdvert(Player& player, const Json& request) {
    const int adType = request.at("adType");
    // Other kinds of advert are acknowledged but earn neither wheel chances nor progress towards a
    // check-in.
    if (adType == kRewardedAdType) {
        for (const char* field : {"todayAdCount", "totalAdCount", "cashAdCount"}) player.Add(field);
        player.Add("singleBSurplusCount", player.rule("wheelChancesPerAdvert"));
        CheckIn(player);
    }
    return {{"adType", adType}};
}

// While today's sign-in flag is set, a full count is left alone. Once the flag is cleared, a count
// of 7 in a series of 7 days goes back to 0, so that the next sign-in finds day one.
void RestartSeries(Player& player, const char* count, const char* signedToday, size_t days) {
    if (!player.Flag(signedToday) && player.Count(count) >= static_cast<int64_t>(days))
        player.account[count] = 0;
}

// The target is checked before the claim is listed, so an unfinished task is not marked as
// claimed. The result refers to a row inside the player's table and is valid only as long as that
// table is unchanged.
const Json& ClaimTask(Player& player, TaskKind kind, int id) {
    const Json& row = RowWith(player.table.at(TaskTable(kind)), "excelId", id);
    Require(player.Count(row.at("counter")) >= row.at("targetNum").get<int>(), "任务还未完成");
    player.ListOnce(ClaimedList(kind), id, "奖励已领取");
    return row;
}

Json PayTask(Player& player, const Json& request) {
    const TaskKind kind = request.at("type");
    // Moments and countdowns have no row in the task tables; strategy B handles them before it
    // falls back on this method.
    Require(kind == TaskKind::Daily || kind == TaskKind::Achievement, "没有这项奖励");
    const Json& row = ClaimTask(player, kind, request.at("id"));
    // A negative bonusNum in the table pays nothing instead of taking money away; bonusType 1
    // means gold.
    const Prize prize{std::max(row.value("bonusNum", 0.0), 0.0), row.value("bonusType", 0) == 1};
    Json reply =
        PayReward(player, prize, Entry::Task,
                  kind == TaskKind::Daily ? Doubling::DailyTask : Doubling::Achievement, Entry::TaskDoubled);
    reply["exp"] = row.value("bonusNum2", 0.0);
    return reply;
}

Json PayReward(Player& player, Prize prize, Entry entry, Doubling doubling, Entry doubledEntry) {
    Json reply = player.PayDoubling(prize, entry, doubling, doubledEntry);
    // This reply names the amount bonusNum, in place of the redMoney that PayDoubling puts there.
    reply.erase("redMoney");
    reply["bonusNum"] = prize.amount;
    reply["result"] = true;
    return reply;
}

}  // namespace sandbox
