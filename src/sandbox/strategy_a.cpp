// Strategy A: one waiting envelope at a time, and a withdrawal of a fixed sum to a named payee.
#include <fmt/format.h>

#include "sandbox/codec.h"
#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_a {

Json OfferEnvelope(Player& player, const Json&) {
    // A flag, not a count: a second advert before the envelope is opened adds nothing.
    player.account["hasRedPacket"] = true;
    return {};
}

Json OpenEnvelope(Player& player, const Json&) {
    Require(player.Flag("hasRedPacket"), "没有可领取的红包");
    player.account["hasRedPacket"] = false;
    const double yuan = player.RollYuan(player.rule("envelopeYuan"));
    player.AddMoney("sumCash", yuan);
    // The amount goes out as text with two decimals, so 0.3 becomes "0.30".
    return {{"redMoney", fmt::format("{:.2f}", yuan)}, {"isIndulge", player.Flag("indulgeState")}};
}

// The payee's details are checked for presence and not kept.
Json CashOut(Player& player, const Json& request) {
    for (const char* field : {"aliPayAccount", "phoneNumber", "realName"}) {
        Require(!request.value(field, "").empty(), "请填写完整的收款信息");
    }
    const int64_t limit = player.Count("cashLimit");
    // Only the whole fixed sum can be withdrawn; a smaller amount is refused as well.
    Require(request.at("cashNum") == limit, "提现金额不正确");
    player.AddMoney("sumCash", static_cast<double>(-limit));
    Require(player.Amount("sumCash") >= 0, "余额不足");
    // Add returns the new count, so each withdrawal hashes a different text: the first one of
    // player 10001 hashes "10001/1".
    const std::string uuid = Md5Hex(fmt::format("{}/{}", player.Count("id"), player.Add("totalCashCount")));
    player.account["lastCash"] = {
        {"uuid", uuid}, {"cashNum", limit}, {"createTime", std::to_string(player.nowMs)}};
    // Only the latest withdrawal is kept, and LastCash answers with an empty object until there is
    // one.
    return {{"surplusCash", player.Amount("sumCash")}, {"uuid", uuid}};
}

Json LastCash(Player& player, const Json&) {
    return player.account.value("lastCash", Json::object());
}

}  // namespace strategy_a

Strategy StrategyA() {
    using namespace strategy_a;
    // Refresh and qualifies keep their defaults: there are no derived fields to update, and no
    // tier has conditions beyond the balance.
    return {.routes = {
                {"login/v2", NoChange, "id hasRedPacket sumCash surplusTurntableNum cashLimit"},
                {"look/ad/v2", OfferEnvelope, "hasRedPacket"},
                {"cash/v2", OpenEnvelope, "sumCash hasRedPacket"},
                {"cash/trigger/v2", CashOut, "", No::IsCash},
                {"cash/record/v2", LastCash},
            }};
}

}  // namespace sandbox
