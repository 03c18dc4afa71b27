/*
 * Lists the window states of sample E, along two paths: the timed packet, reached through its
 * icon, and the check-in window, reached by passing a level. Longer steps build on shorter ones,
 * so a change to CheckIn also reaches WithdrawFirstTier.
 */
#include "app/showcase/strategy_e_showcases.h"

#include "app/showcase/steps.h"
#include "framework/ui/game_ui_manager.h"

namespace app {

namespace {

constexpr const char* kLevelPassButton = "RedPaceketExample/gamePassBtn";
constexpr const char* kTimedPacketIcon = "Red5RedPacketIcon/getADBtn";

void OpenTimedPacket(Driver& driver) {
    PressInTurn(driver, {kTimedPacketIcon, "Red5RedPacketWindow/waitOpenBtn"});
}

void CheckIn(Driver& driver) {
    // Patched before the level is passed, so that the pass meets an account with this count.
    driver.application().sandbox()->PatchAccount(R"({"totalClock": 2})");
    PressInTurn(driver, {kLevelPassButton});
}

// One tier withdrawn, one reached and the others ahead.
void WithdrawFirstTier(Driver& driver) {
    CheckIn(driver);
    // The first press on cashBtn leads to the binding window, so the withdrawal has to be asked
    // for again below.
    PressInTurn(driver, {"Red5CanCashTipsWindow/closeBtn", "Red5DaKaWindow/tier0/cashBtn",
                         "Red2BindWXWindow/bindBtn"});
    driver.Wait(1.5);
    // Clears this window away so that the confirmBtn awaited next belongs to the one that the
    // second press on cashBtn brings up.
    framework::UI().CloseUI("Red2TipsWindow");
    PressInTurn(driver, {"Red5DaKaWindow/tier0/cashBtn", "Red2TipsWindow/confirmBtn"});
}

}  // namespace

void AddStrategyEShowcases(Showcases& all) {
    all.insert(all.end(),
               {{"Red5RedPacketIcon", "E",
                 Press(OpenTimedPacket,
                       {"Red5RedPacketWindow/haveOpenCloseBtn", kLevelPassButton, kLevelPassButton})},
                {"Red5RedPacketIcon-waiting", "E", [](Driver& driver) { driver.Until(kTimedPacketIcon); }},
                {"Red5RedPacketWindow", "E", Press(Stay, {kTimedPacketIcon})},
                {"Red5RedPacketWindow-opened", "E", OpenTimedPacket},
                {"Red5CanCashTipsWindow", "E", CheckIn},
                {"Red5DaKaWindow", "E", WithdrawFirstTier}});
}

}  // namespace app
