/*
 * Brings a window test to a logged-in player with no pop-up open, then lets it open windows and
 * tap buttons by path. LogIn has to come first; Open and Press let the UI settle before they
 * return, so the screen can be read straight after.
 */
#pragma once

#include "engine/io/json.h"
#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "support/game_test.h"
#include "support/withdrawal.h"

namespace reward {

// A logged-in player of the sample host, with nothing in the way.
class CommonWindowsTest : public support::GameTest {
protected:
    void LogIn(const std::string& letter, const std::string& accountPatch = "{}",
               const std::string& tableOfFPatch = "{}") {
        // The sample and both patches have to be in place before Launch, so that start-up already
        // works with them.
        options.sample = letter;
        Prepare();
        sandbox().PatchAccount(accountPatch);
        sandbox().PatchTable("strategy_f", tableOfFPatch);
        Launch();
        drive().Until("the tables", [] { return controller().isInitModels; });
        drive().Wait(1);
        ClosePopUps();
    }

    void ClosePopUps() {
        // Each pass resets the flag, and the loop ends after one that closed nothing. Repeating is
        // needed because closing one pop-up can bring up another, which has appeared by the time
        // Settle returns.
        for (bool closed = true; std::exchange(closed, false); Settle()) {
            for (const std::string& name : framework::RegisteredWindows()) {
                const WindowBase* window = UI().GetUI(name);
                if (window && window->CtrlBase()->m_UseMask) closed |= UI().CloseUI(name);
            }
        }
    }

    void Settle() { drive().Wait(support::kSettleSeconds); }
    void Open(const std::string& name, OpenParam param = nullptr) {
        UI().OpenUI(name, std::move(param));
        Settle();
    }
    void Press(const std::string& path) {
        drive().Tap(path);
        Settle();
    }
    static std::string Toast() { return RedPacketTipsManager::Instance()->_tips->ShownText(); }
};

}  // namespace reward
