// A strategy is the routes and rules that one user letter adds to those that all letters share.
#pragma once

#include <string_view>
#include <vector>

#include "sandbox/player.h"

namespace sandbox {

inline constexpr int kMoneyCell = 1;  // a wheel cell's bonusType

// How a route's reply says no.
enum class No {
    Tips,      // {"TIPS": text}, which the client drops
    Result,    // "result": false, with "tip"
    GamePass,  // "result": 2
    IsCash,    // "isCash": false, with "TIP"
};

struct Route {
    std::string_view path;  // without the strategy prefix and empty segments
    // Changes the account and returns the part of the reply that is not account state.
    Json (*handle)(Player& player, const Json& request);
    std::string_view fields;  // the account fields that complete the reply, separated by blanks
    No no = No::Tips;
    std::string_view echo;  // a request field that every reply repeats
};

struct Strategy {
    std::vector<Route> routes;
    // Brings derived fields up to date, before and after every request.
    void (*refresh)(Player& player) = [](Player&) {};
    // Whether a tier's conditions, other than the balance, are met.
    bool (*qualifies)(const Player& player, const Json& tier) = [](const Player&, const Json&) {
        return true;
    };
};

Strategy StrategyA();
Strategy StrategyB();
Strategy StrategyC();
Strategy StrategyD();
Strategy StrategyE();
Strategy StrategyF();

// Throws for a letter other than A to F.
Strategy StrategyOf(char letter);

// What the strategies share.

std::vector<Route> SharedRoutes();
void RefreshShared(Player& player);

// The account as the client may see it.
Json PublicAccount(const Player& player);

inline constexpr std::string_view kGamePassFields =
    "surplusCashDrawTime currentMoney currentGold cumulateClock redPoint indulgeState "
    "needPassForExchangeCash hadBubbleRed hadBoxRed todayPassCount hadClock clockedCashIdList "
    "totalPassCount totalCashDrawCount singleADrawRemainTime singleASurplusCount singleBDrawRemainTime "
    "singleBSurplusCount increaseCashNeedPass hadPassForIncreaseCash needCaptcha";
inline constexpr std::string_view kAdCountFields =
    "singleBSurplusCount todayAdCount totalAdCount cashAdCount hadClock cumulateClock clockedCashIdList "
    "welfareLevel welfareExp surplusCanMultipleWelfareAdCount surplusNoMultipleWelfareAdCount "
    "surplusCanMultipleWelfareTime surplusNoMultipleWelfareTime needCaptcha";
inline constexpr std::string_view kTaskRewardFields =
    "currentMoney currentGold countdownTimeRedList momentSignList welfareLevel welfareExp "
    "surplusDailyRedCount";

Json NoChange(Player& player, const Json& request);
void CountPass(Player& player, const Json& request);
Json PayPass(Player& player, const Json& request);
Json CountAdvert(Player& player, const Json& request);
// A finished series of sign-in days stays on show until midnight, then begins again.
void RestartSeries(Player& player, const char* count, const char* signedToday, size_t days);

// The "type" of a task list or of a claim.
enum class TaskKind { Daily = 1, Achievement, Moment, Countdown, DailyPacket = 6 };

// Marks a finished daily task or achievement as claimed, and returns its row.
const Json& ClaimTask(Player& player, TaskKind kind, int id);
Json PayTask(Player& player, const Json& request);
// PayDoubling in the shape of a task reward's reply.
Json PayReward(Player& player, Prize prize, Entry entry, Doubling doubling, Entry doubledEntry);

// Withdrawal tiers.

int WithdrawalsLeft(const Player& player, const Json& tier);
void SetWithdrawalsLeft(Player& player, int tierId, int count);
Json CashPage(const Player& player);  // with the player's remaining counts
void RefreshQualifiedTiers(Player& player);
Json Withdraw(Player& player, const Json& request);
bool IsWeekly(const Json& tier);
int64_t SecondsLeftInWeek(int64_t nowMs);  // weeks start on Monday

}  // namespace sandbox
