/*
 * Puts the puzzle's own screens and windows into the states worth looking at. Most entries rest on
 * PlayBoard, which writes a board to the save file, marks the guide as finished and presses play,
 * so that the game starts from known cells. PlayMidGame is the usual board, and the other steps go
 * on from it with a shot, a held press or a prop. Each step expects the start screen, since
 * PlayBoard taps the play button there.
 */
#include "app/showcase/game_showcases.h"

#include "app/showcase/steps.h"
#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/play/game_panel.h"
#include "game/screens/hint_view_manager.h"
#include "game/screens/view_manager.h"

namespace app {

namespace {

using game::GameDataManager;
using game::GameManager;

void PlayMidGame(Driver& driver) {
    GameDataManager::Instance()->SetScore(12840);
    PlayBoard(driver, {{9, 7, 4, 1}, {11, 8, 5}, {10, 6, 3, 2}, {7, 5, 4, 3, 2, 4}, {4, 2}}, 3);
}

// Shoots once on the mid-game board, whose column 3 is the longest with six cells, then waits for
// the revive window. The GameOverPanel entry goes on from there.
void Overflow(Driver& driver) {
    PlayMidGame(driver);
    driver.Shoot(3);
    driver.Until("ReviveWindow");
}

void PlayEveryLevel(Driver& driver) {
    BoardLevels columns(game::kColumns);
    // Deals levels 0 to 29 round the columns in turn. With five columns, level 7 becomes the
    // second cell of column 2.
    for (int level = 0; level < 30; ++level) columns[level % game::kColumns].push_back(level);
    PlayBoard(driver, columns, 1);
}

void Aim(Driver& driver) {
    PlayMidGame(driver);
    // Sends a press and no release, so the pointer is still down when the screen is looked at.
    engine::Rt().input().Press(GameManager::Instance()->game->CellOnScreen(1, 5));
}

void PickForSwap(Driver& driver) {
    PlayMidGame(driver);
    driver.Tap("GamePanel/propButtons[1]");
    driver.TapAt(GameManager::Instance()->game->CellOnScreen(2, 1));
}

}  // namespace

void PlayBoard(Driver& driver, const BoardLevels& columns, int readyLevel) {
    game::GameLoadData record{.readyType = readyLevel};
    for (int x = 0; x < std::ssize(columns); ++x) {
        // Each cell is stored as column, row, level: in the mid-game board the 7 becomes {0, 1,
        // 7}. An empty column adds nothing.
        for (int y = 0; y < std::ssize(columns[x]); ++y) record.load.push_back({x, y, columns[x][y]});
    }
    // The save and the two flags below must be in place before play is tapped.
    game::WriteSave(record, engine::Rt().dataDir() / game::GamePlayLoadType::kSaveFileName);
    GameDataManager::Instance()->SetNoviceGuide(game::kGuideFinished);
    GameDataManager::Instance()->SetIsNewGamePlay(false);
    driver.Tap("StartPanel/play");
    driver.Wait(0.2);
}

void AddGameShowcases(Showcases& all) {
    // A last number replaces the default wait of 2.5 seconds, where a state passes sooner or comes
    // later: the hint is looked at after 0.1 seconds.
    all.insert(
        all.end(),
        {{"LoginPanel", "", [](Driver&) { GameManager::Instance()->Login(false); }, 0.3},
         {"LoginPanel-choices", "", [](Driver&) { GameManager::Instance()->Login(true); }},
         {"StartPanel", "", Stay},
         {"BackgroundPanel", "", Stay},
         {"ButtonPanel", "", [](Driver&) { game::HintViewManager::Instance()->Show("视频还没准备好"); }, 0.1},
         {"GamePanel", "", PlayMidGame},
         {"GamePanel-aim", "", Aim},
         {"GamePanel-levels", "", PlayEveryLevel},
         {"GamePanel-pop", "", Press(PlayMidGame, {"GamePanel/propButtons[0]"}), 1.95},
         {"GamePanel-swap", "", PickForSwap},
         {"SettingPanel", "", Press(PlayMidGame, {"ButtonPanel/settingBtn"})},
         {"GameOverPanel", "", Press(Overflow, {"ReviveWindow/gameOver"})},
         {"RankPanel", "",
          [](Driver&) { game::ViewManager::Instance()->ShowPanel(game::PanelStatus::Rank); }},
         {"DailyRewardWindow", "", Press(Stay, {"ButtonPanel/dailyBtn"})},
         {"DailyRewardWindow-claimed", "",
          Press(Stay, {"ButtonPanel/dailyBtn", "DailyRewardWindow/claimBtn"})},
         {"ReviveWindow", "", Overflow, 1.5},
         {"NoviceGuideWindow", "", Press(Stay, {"StartPanel/play"}), 1.5}});
}

}  // namespace app
