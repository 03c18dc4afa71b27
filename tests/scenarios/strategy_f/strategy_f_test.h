#pragma once

#include <fmt/format.h>

#include "app/showcase/game_showcases.h"
#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "support/adverts.h"
#include "support/game_test.h"

namespace support {

inline const std::string kOffer = "Red6RequestRedPacketWindow";
inline const std::string kReceipt = "Red6ReceiveRedPacketWindow";

// The puzzle with its reward layer, as it is packaged.
class StrategyFTest : public GameTest {
protected:
    // To the start screen, logged in. Only rewarded adverts are ready, so that nothing else interrupts.
    void Start(const std::string& account = "{}") {
        Prepare();
        sandbox().PatchAccount(account);
        desktop::Placeholders().image.ready = false;
        desktop::Placeholders().interstitial.ready = false;
        Launch();
        drive().Until("Red2CashTopPlane");
        drive().Wait(2);
    }
    void Play() {
        app::PlayBoard(drive(), {{5}, {6}, {7}, {8}, {9}}, 1);
        drive().Wait(1);
    }
    // Presses once the way is clear, and lets the window animations finish.
    void Press(const std::string& path) {
        drive().Until(path);
        drive().Wait(0.4);
        drive().Tap(path);
        drive().Wait(0.4);
    }
    void OpenOffer() {
        Press(kOffer + "/getBtn");
        WatchAdvert(drive());
    }
    // Closes the receipt, and waits for both flights and for the bar to stop rolling.
    void TakeReceipt() {
        Press(kReceipt + "/closeBtn");
        drive().Wait(5);
    }
    void LogInAgain() {
        reward::controller().isRelogin = true;
        reward::controller().SendLoginMsg();
        drive().Wait(3);
    }

    bool IsOpen(const std::string& window) { return framework::UI().GetUI(window) != nullptr; }
    std::string Toast() { return drive().Text("RedPacketTipsManager/_tips"); }
    engine::Json OnServer(const std::string& field) {
        return engine::Json::Parse(sandbox().account())[field];
    }
    size_t Sent(std::string_view path) { return sandbox().requests(path).size(); }
    int Shown(const std::string& position) {
        return static_cast<int>(std::ranges::count(desktop::Placeholders().shownPositions, position));
    }

    // The bar has three decimals, so it may be half a thousandth off.
    testing::AssertionResult BarShowsServerBalance() {
        const std::string shown = drive().Text("Red2CashTopPlane/moneyText");
        if (std::abs(std::llround(std::stod(shown) * 10000) - sandbox().balance()) <= 5 &&
            reward::account().currentTicket == sandbox().balance())
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "the bar shows " << shown << " and the account holds " << reward::account().currentTicket
               << " of " << sandbox().balance();
    }
};

}  // namespace support
