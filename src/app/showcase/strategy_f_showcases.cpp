#include "app/showcase/strategy_f_showcases.h"

#include "app/showcase/game_showcases.h"
#include "app/showcase/steps.h"
#include "desktop/adverts/placeholder_network.h"
#include "reward/core/core.h"

namespace app {

using namespace reward;

namespace {

// A player in the middle of the first week, on the server and on the device. One day checked in, so that no
// check-in row reads more days than it asks for.
void PlayAFewDays(Driver& driver) {
    controller().isRelogin = true;
    LogInWith(driver, R"({
        "currentTicket": 12860, "extraTicket": 2480, "canGetExtraTicket": true, "totalSignCount": 3,
        "cumulateClockInCount": 1, "receiveClockIdList": "[1]", "todayRedCount": 3, "totalRedCount": 17,
        "hadPassForIncreaseCash": 7, "claimedAchievements": "[101]"})",
              3);
}

Showcase BehindIcon(std::string name, std::string icon) {
    return {std::move(name), "", Press(PlayAFewDays, {std::move(icon)})};
}

Showcase WithRecord(const std::string& name, std::string sample, OpenParam record) {
    return {name, std::move(sample), [name, record](Driver&) { UI().OpenUI(name, record); }};
}

void ShowEntries(Driver& driver) {
    PlayAFewDays(driver);
    ShowEveryEntryOfF();
}

}  // namespace

void ShowEveryEntryOfF() {
    account().multipleIconSurplusTime = 120;
    RedPacketFEvent::Red6RedHelpShowIcon->BroadCastEvent();
    RedPacketFEvent::GamePassRedPacketLongStateChange->BroadCastEvent(true);
}

void AddStrategyFShowcases(Showcases& all) {
    all.push_back(BehindIcon("Red6PiggyBankWindow", "Red6PiggyBankIcon"));
    all.push_back(BehindIcon("Red6DakaWindow", "Red6DakaIcon"));
    all.push_back(BehindIcon("Red6SignWindow", "Red6SignIcon"));
    all.push_back(BehindIcon("Red6CashTaskWindow", "Red6CashTaskIcon"));
    all.push_back(BehindIcon("Red4SmallTaskWindow-F", "Red6TaskIcon"));
    all.push_back({"Red6ReceiveRedPacketWindow", "", [](Driver&) {
                       // No advert is to cover it.
                       desktop::Placeholders().image.ready = false;
                       UI().OpenUI("Red6ReceiveRedPacketWindow", std::make_shared<Red6ReceiveRedPacketParams>(
                                                                     680, Red6DividentType::Level));
                   }});
    all.push_back(
        WithRecord("Red4SmallGetRewardWindow", "D",
                   std::make_shared<Red2GetCashRewardParams>(0.15, 0, 20, DoubleRewardType::Achieve)));
    all.push_back(
        {"Red6WheelWindow-spinning", "F", Press(Stay, {"Red6WheelIcon", "Red6WheelWindow/startBtn"})});
    // The tallest notice that can come up over an offer, whose native advert stays on top of it.
    all.push_back({"Red6RequestRedPacketWindow-interrupted", "", [](Driver&) {
                       UI().OpenUI("Red6RequestRedPacketWindow");
                       UI().OpenUI("CertificationWindow");
                   }});
    all.push_back({"RedPaceketExample", "F", Stay});
    all.push_back({"RedPaceketExample-F", "F", ShowEntries});
    all.push_back({"StartPanel-rewards", "", ShowEntries});
    all.push_back({"GamePanel-rewards", "", [](Driver& driver) {
                       PlayAFewDays(driver);
                       PlayBoard(driver, {{6, 4, 2}, {7, 5}, {8, 3, 2, 1}, {5, 4}, {3}}, 2);
                       ShowEveryEntryOfF();
                   }});
}

}  // namespace app
