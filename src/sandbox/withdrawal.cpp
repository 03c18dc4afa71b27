// Withdrawals to the bound WeChat account. A tier marked "prize" is won, and costs no balance.
#include <cmath>

#include "sandbox/strategy.h"

namespace sandbox {
namespace {

constexpr int64_t kSecondsPerWeek = 7 * kSecondsPerDay;
// 1 January 1970 was a Thursday, three days after a Monday.
constexpr int64_t kEpochSecondsAfterMonday = 3 * kSecondsPerDay;
constexpr int kWeeklyTier = 1;

// The pages of C, E and F number their tiers under another key than the rest, so shared code must
// ask here before it reads a tier's number.
const char* IdKey(const Player& player) {
    return std::string_view("CEF").find(LetterOf(player.account)) != std::string_view::npos ? "cashId" : "id";
}

// Strategy E spreads its tiers over two pages; they are joined in a copy.
Json AllTiers(const Player& player) {
    Json tiers = player.page("cashPage");
    if (LetterOf(player.account) == 'E') {
        for (const Json& tier : player.page("clockCashPage")) tiers.push_back(tier);
    }
    return tiers;
}

void Deduct(Player& player, double yuan) {
    if (LetterOf(player.account) == 'F') {
        // F keeps its balance in tickets. Rounding to the nearest guards against a product that
        // lands just below a whole number.
        player.Use("currentTicket", "余额不足", std::llround(yuan * kTicketsPerYuan));
    } else {
        player.AddMoney("currentMoney", -yuan);
        Require(player.Amount("currentMoney") >= 0, "余额不足");
    }
}

}  // namespace

int64_t SecondsLeftInWeek(int64_t nowMs) {
    // The shift makes weeks begin on Monday at 00:00 UTC. For time 0 it gives 7 - 3 = 4 days, up
    // to Monday 5 January. At the boundary itself the result is a full week, never 0.
    return kSecondsPerWeek - (nowMs / 1000 + kEpochSecondsAfterMonday) % kSecondsPerWeek;
}

bool IsWeekly(const Json& tier) {
    return tier.value("cashIdType", 0) == kWeeklyTier;
}

// A stored count wins. Without one, a tier cashed before has none left, and an untouched tier has
// its page's surplusCount, or 1.
int WithdrawalsLeft(const Player& player, const Json& tier) {
    const int id = tier.value(IdKey(player), 0);
    for (const Json& item : player.List("cashModelList")) {
        if (item.at("id") == id) return item.at("num");
    }
    return player.Listed("cashedIdList", id) ? 0 : tier.value("surplusCount", 1);
}

void SetWithdrawalsLeft(Player& player, int tierId, int count) {
    Json items = player.List("cashModelList");
    size_t at = 0;
    while (at < items.size() && items[at].at("id") != tierId) ++at;
    // If no entry matched, at equals the size and this appends a new one.
    items[at] = {{"id", tierId}, {"num", count}};
    player.account["cashModelList"] = items.dump();
}

Json CashPage(const Player& player) {
    Json tiers = player.page("cashPage");
    for (Json& tier : tiers) {
        tier["surplusCount"] = WithdrawalsLeft(player, tier);
        if (IsWeekly(tier)) tier["cashInterval"] = SecondsLeftInWeek(player.nowMs);
    }
    return tiers;
}

// Builds the list anew each time, so a tier that is used up drops out.
void RefreshQualifiedTiers(Player& player) {
    const Strategy strategy = StrategyOf(LetterOf(player.account));
    Json ids = Json::array();
    for (const Json& tier : AllTiers(player)) {
        if (WithdrawalsLeft(player, tier) > 0 && strategy.qualifies(player, tier)) {
            ids.push_back(tier.value(IdKey(player), 0));
        }
    }
    player.account["clockedCashIdList"] = ids.dump();
}

Json Withdraw(Player& player, const Json& request) {
    const int id = request.at("cashId");
    // Copied, since AllTiers returns a temporary.
    const Json tier = RowWith(AllTiers(player), IdKey(player), id);
    const double yuan = tier.at("cashAmount");
    const int left = WithdrawalsLeft(player, tier) - 1;
    Require(!player.account.value("openId", "").empty(), "请先绑定微信");
    Require(left >= 0, "该金额的提现次数已用完");
    // Asks the rule again rather than trusting clockedCashIdList, which is only as fresh as the
    // last refresh.
    Require(StrategyOf(LetterOf(player.account)).qualifies(player, tier), "还未满足提现条件");
    if (!tier.value("prize", false)) Deduct(player, yuan);

    // Stored before the reply is built, so that CashPage already shows the new count.
    SetWithdrawalsLeft(player, id, left);
    player.Enlist("cashedIdList", id);
    player.Add("totalCashCount");
    player.Record(Entry::Withdrawal, yuan, player.Amount("currentMoney"));
    // False for amounts above the limit, though the withdrawal is deducted and counted all the
    // same.
    return {{"payResult", yuan <= player.rule("paidAtOnceUpToYuan").get<double>()},
            {"cashPage", CashPage(player)},
            {"surplusCount", left},
            {"cashId", id}};
}

}  // namespace sandbox
