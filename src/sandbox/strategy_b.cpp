// Strategy B: money and gold, with cash draws earned by level passes and many small side rewards.
#include <algorithm>
#include <ctime>

#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_b {

constexpr int kBoxBubble = 2;
constexpr int kCheckInTier = 2;
// A cent is a hundredth of a yuan, so one yuan costs 10000 gold.
constexpr int kGoldPerCent = 100;

// The passes that the next cash draw takes; the ladder's last step repeats.
int DrawStep(const Player& player) {
    const Json& ladder = player.page("cashChance");
    // With steps of 3, 5 and 8 passes, a player who has drawn four times stays at index 2 and
    // needs 8. The ladder must have at least one step.
    const size_t step = std::min<size_t>(player.Count("totalCashDrawCount"), ladder.size() - 1);
    return ladder.at(step).at("needPassCount");
}

// Both fields start at the step's length. Pass counts down only needPassForExchangeCash, so the
// other still tells how long the step was.
void StartDrawStep(Player& player) {
    player.account["exchangeTimeCashPassNum"] = DrawStep(player);
    player.account["needPassForExchangeCash"] = DrawStep(player);
}

Json Pass(Player& player, const Json& request) {
    // Add returns the new value, so the pass that brings the count to zero earns the draw itself.
    // The number of draws must rise before StartDrawStep, which picks the next step by it.
    if (player.Add("needPassForExchangeCash", -1) <= 0) {
        player.Add("totalCashDrawCount");
        player.account["surplusCashDrawTime"] = player.Count("exchangeCashTime") * 60;
        StartDrawStep(player);
    }
    return PayPass(player, request);
}

Json DrawCash(Player& player, const Json&) {
    Require(player.Count("surplusCashDrawTime") > 0, "没有抽奖机会");
    // The seconds left serve as the chance itself: setting them to zero spends it, so a second
    // draw needs another finished step.
    player.account["surplusCashDrawTime"] = 0;
    const int index = player.RollIndex(player.page("cashDrawPage"));
    const Json& cell = player.page("cashDrawPage").at(index);
    if (cell.at("bonusType") == kMoneyCell) {
        player.Pay({cell.at("bonusNum")}, Entry::CashDraw);
    } else {
        // Any other cell pays no money now but opens a limited period; its bonusNum is stored as a
        // count. The start is in milliseconds, the remaining time in seconds.
        player.account["cashChanceData"] = {{"startTime", player.nowMs},
                                            {"surplusTime", player.Count("exchangeCashTime") * 60},
                                            {"count", cell.at("bonusNum")}};
    }
    return {{"areaId", index}, {"bonusNum", cell.at("bonusNum")}, {"bonusType", cell.at("bonusType")}};
}

Json DrawLottery(Player& player, const Json&) {
    player.Use("surplusDrawNum", "今日抽奖次数已用完");
    const int index = player.RollIndex(player.page("newDrawPage"));
    const double yuan = player.page("newDrawPage").at(index).at("bonusNum");
    // The client doubles a lottery prize as it does a sign-in.
    player.PayDoubling({yuan}, Entry::Lottery, Doubling::Sign, Entry::Lottery);
    // Areas are numbered from 1 here, but from 0 in DrawCash.
    return {{"areaId", index + 1}, {"redMoney", yuan}, {"nextMultipleRed", 0.0}, {"hadAdShow", 0}};
}

Json Sign(Player& player, const Json&) {
    player.SetOnce("hadSign", "今日已签到");
    // The count is raised first, so the first sign-in reads row 0 and the seventh row 6. Going
    // past the last row would throw; Refresh prevents that by restarting a full series before the
    // request is handled.
    const Json& day = player.page("newSignPage").at(player.Add("cumulateSignCount") - 1);
    return player.PayDoubling({day.at("rewardNum")}, Entry::Sign, Doubling::Sign, Entry::SignDoubled);
}

Json Rain(Player& player, const Json&) {
    Require(player.Count("rainWaitTime") == 0, "红包雨还未开始");
    // The wait starts again with the claim, so one shower pays once.
    player.account["rainWaitTime"] = player.rule("rainWaitSeconds");
    const double yuan = player.RollYuan(player.rule("rainYuan"));
    Json reply = player.PayDoubling({yuan}, Entry::Rain, Doubling::Rain, Entry::RainDoubled);
    reply["rainMoney"] = yuan;
    return reply;
}

Json PopBubble(Player& player, const Json& request) {
    // Any type other than the box counts as a small bubble. Each has its own flag, so taking one
    // leaves the other waiting.
    const bool isBox = request.at("type") == kBoxBubble;
    const char* offered = isBox ? "hadBoxRed" : "hadBubbleRed";
    Require(player.Flag(offered), "没有可领取的红包");
    player.account[offered] = false;
    const Prize prize{player.RollYuan(player.rule("bubbleYuan"))};
    return isBox ? player.PayDoubling(prize, Entry::Box, Doubling::Box, Entry::BoxDoubled)
                 : player.PayDoubling(prize, Entry::Bubble, Doubling::Bubble, Entry::BubbleDoubled);
}

Json ConvertGold(Player& player, const Json&) {
    // Whole cents only: 1234 gold gives 12 cents, spends 1200 and leaves 34. Fewer than 100 gold
    // is refused.
    const int64_t cents = player.Count("currentGold") / kGoldPerCent;
    Require(cents > 0, "金币不足");
    const int64_t spent = cents * kGoldPerCent;
    // Add returns the balance after the deduction, which is recorded along with the negative
    // amount.
    player.Record(Entry::GoldSpent, static_cast<double>(-spent), player.Add("currentGold", -spent));
    const double yuan = static_cast<double>(cents) / 100;
    player.Pay({yuan}, Entry::GoldConverted);
    return {{"redMoney", yuan}};
}

// The client picks the slot by its local hour, and runs on this machine.
Json ClaimMoment(Player& player, int id) {
    const Json& row = RowWith(player.table.at("moments"), "id", id);
    const std::time_t now = player.nowMs / 1000;
    std::tm local{};
    // Handlers run on the server's threads, and plain localtime would share one buffer among them.
    localtime_r(&now, &local);
    // There is only a lower limit: a slot for hour 12 can still be claimed at 20:00, but not at
    // 11:59.
    Require(local.tm_hour >= row.at("moment").get<int>(), "时间还没到");
    player.ListOnce("momentSignList", id, "奖励已领取");
    return PayReward(player, {row.at("bonusNum")}, Entry::Moment, Doubling::Moment, Entry::MomentDoubled);
}

Json StartCountdown(const Player& player, const Json& row) {
    return {{"startTime", player.nowMs},
            {"surplusTime", row.at("countTime").get<int>() * 60},
            {"id", row.at("id")}};
}

Json ClaimCountdown(Player& player, int id) {
    const Json& row = RowWith(player.table.at("countdownPackets"), "id", id);
    Json running = player.List("countdownTimeRedList");
    Require(RowWith(running, "id", id).at("surplusTime") == 0, "时间还没到");
    for (Json& countdown : running) {
        // A claimed packet starts its countdown over, so it can be claimed again after the row's
        // countTime, given in minutes.
        if (countdown.at("id") == id) countdown = StartCountdown(player, row);
    }
    // The account holds this list as JSON text, so the changed copy has to be written back as
    // text.
    player.account["countdownTimeRedList"] = running.dump();
    return PayReward(player, {row.at("bonusNum")}, Entry::Countdown, Doubling::Countdown,
                     Entry::CountdownDoubled);
}

// Kinds other than these two go to PayTask, which refuses all but daily tasks and achievements.
Json Claim(Player& player, const Json& request) {
    const TaskKind kind = request.at("type");
    if (kind == TaskKind::Moment) return ClaimMoment(player, request.at("id"));
    if (kind == TaskKind::Countdown) return ClaimCountdown(player, request.at("id"));
    return PayTask(player, request);
}

// Runs before and after every request, so each step must do no harm when repeated. The contains()
// checks set up a new account once and leave running countdowns alone.
void Refresh(Player& player) {
    if (!player.account.contains("needPassForExchangeCash")) StartDrawStep(player);
    if (!player.account.contains("countdownTimeRedList")) {
        Json running = Json::array();
        for (const Json& row : player.table.at("countdownPackets")) {
            running.push_back(StartCountdown(player, row));
        }
        player.account["countdownTimeRedList"] = running.dump();
    }
    // A missing period also reads as 0, and erasing an absent field does nothing.
    if (player.account.value("/cashChanceData/surplusTime"_json_pointer, 0) == 0) {
        player.account.erase("cashChanceData");
    }
    RestartSeries(player, "cumulateSignCount", "hadSign", player.page("newSignPage").size());
}

bool Qualifies(const Player& player, const Json& tier) {
    // needClock is measured in check-ins for tiers of cashType 2 and in passes for the others. A
    // tier without needClock needs 0 and is met at once.
    const char* counter = tier.value("cashType", 0) == kCheckInTier ? "cumulateClock" : "totalPassCount";
    return player.Count(counter) >= tier.value("needClock", 0);
}

}  // namespace strategy_b

Strategy StrategyB() {
    using namespace strategy_b;
    // Pass and Claim do this letter's own part and then hand over to the shared PayPass and
    // PayTask, which is why their routes use the shared field lists.
    return {.routes =
                {
                    {"gamepass", Pass, kGamePassFields, No::GamePass},
                    {"cashdraw", DrawCash,
                     "surplusCashDrawTime currentMoney cashChanceData totalCashDrawCount", No::Result},
                    {"drawtrigger", DrawLottery, "surplusDrawNum"},
                    {"signtrigger", Sign, "hadSign cumulateSignCount currentMoney"},
                    {"redrain", Rain, "rainWaitTime currentMoney"},
                    {"bubble/red", PopBubble, "currentMoney"},
                    {"gold/convert", ConvertGold, "currentGold currentMoney", No::Result},
                    {"target/reward", Claim, kTaskRewardFields, No::Result, "type"},
                },
            .refresh = Refresh,
            .qualifies = Qualifies};
}

}  // namespace sandbox
