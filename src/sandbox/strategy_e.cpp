// Strategy E: timed red packets, and cash prizes for days checked in.
#include "sandbox/strategy.h"

namespace sandbox {
namespace strategy_e {

// Level 0 is the client's timer; any other level is a pass, which brings a packet only when asked.
Json Trigger(Player& player, const Json& request) {
    const bool isPass = request.value("maxPassId", 0) > 0;
    if (isPass) CountPass(player, request);
    if (!isPass || request.value("isNeedTriggerRed", false)) player.account["hadRed"] = true;
    return {};
}

Json Open(Player& player, const Json&) {
    Require(player.Flag("hadRed"), "没有可领取的红包");
    player.account["hadRed"] = false;
    player.Add("totalRedCount");
    const double yuan = player.RollYuan(player.rule("packetYuan"));
    player.Pay({yuan}, Entry::GamePass);
    return {{"redMoney", yuan}};
}

bool Qualifies(const Player& player, const Json& tier) {
    return player.Count("totalClock") >= tier.value("conditionValue0", 0);
}

}  // namespace strategy_e

Strategy StrategyE() {
    using namespace strategy_e;
    return {.routes =
                {
                    {"red/trigger", Trigger, "hadRed clockedCashIdList todayPassCount totalClock"},
                    {"receive/red", Open, "currentMoney hadRed"},
                },
            .refresh = RefreshQualifiedTiers,
            .qualifies = Qualifies};
}

}  // namespace sandbox
