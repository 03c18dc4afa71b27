#include "app/showcase/strategy_e_showcases.h"

#include "framework/ui/game_ui_manager.h"

namespace app {

namespace {

void Press(Driver& driver, const std::string& path) {
    driver.Until(path);
    driver.Wait(0.5);
    driver.Tap(path);
    driver.Wait(0.5);
}

void PassLevel(Driver& driver) {
    Press(driver, "RedPaceketExample/gamePassBtn");
}

void ShowPacket(Driver& driver) {
    Press(driver, "Red5RedPacketIcon/getADBtn");
}

void OpenPacket(Driver& driver) {
    ShowPacket(driver);
    Press(driver, "Red5RedPacketWindow/waitOpenBtn");
}

void PlayAWhile(Driver& driver) {
    OpenPacket(driver);
    Press(driver, "Red5RedPacketWindow/haveOpenCloseBtn");
    PassLevel(driver);
    PassLevel(driver);
}

void CheckIn(Driver& driver) {
    driver.application().sandbox()->PatchAccount(R"({"totalClock": 2})");
    PassLevel(driver);
}

// One tier withdrawn, one reached and the others ahead.
void WithdrawFirstTier(Driver& driver) {
    CheckIn(driver);
    Press(driver, "Red5CanCashTipsWindow/closeBtn");
    Press(driver, "Red5DaKaWindow/tier0/cashBtn");
    Press(driver, "Red2BindWXWindow/bindBtn");
    driver.Wait(1);
    framework::UI().CloseUI("Red2TipsWindow");
    Press(driver, "Red5DaKaWindow/tier0/cashBtn");
    Press(driver, "Red2TipsWindow/confirmBtn");
}

}  // namespace

void AddStrategyEShowcases(Showcases& all) {
    all.insert(all.end(), {{"Red5RedPacketIcon", "E", PlayAWhile},
                           {"Red5RedPacketIcon-waiting", "E",
                            [](Driver& driver) { driver.Until("Red5RedPacketIcon/getADBtn"); }},
                           {"Red5RedPacketWindow", "E", ShowPacket},
                           {"Red5RedPacketWindow-opened", "E", OpenPacket},
                           {"Red5CanCashTipsWindow", "E", CheckIn},
                           {"Red5DaKaWindow", "E", WithdrawFirstTier}});
}

}  // namespace app
