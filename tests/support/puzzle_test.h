/*
 * A fixture that launches the game, plays it through the driver and reads the board straight from
 * the running panel. The constructor sets the configuration patch before SetUp launches the game.
 * Moves return only once the panel is no longer busy, so a test can look at the board right after
 * them.
 */
#pragma once

#include "app/showcase/game_showcases.h"
#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/play/game_panel.h"
#include "support/game_test.h"

namespace support {

// The puzzle on its start screen, with the reward layer switched off.
class PuzzleTest : public GameTest {
protected:
    using Levels = app::BoardLevels;

    PuzzleTest() { options.configPatch = R"({"redPacketConfig":{"isOpenRedEnvelope":false}})"; }
    void SetUp() override { Start(); }

    // Also quits, if the game is running.
    void Start() {
        Launch();
        drive().Until("StartPanel/play");
        drive().Wait(1);
    }
    void Press(const std::string& path) {
        drive().Tap(path);
        drive().Wait(0.5);
    }
    void Resume() {
        Start();
        Press("StartPanel/play");
    }
    void Play(const Levels& columns, int readyLevel) { app::PlayBoard(drive(), columns, readyLevel); }
    void AwaitRest() {
        drive().Until("the board at rest", [this] { return !panel().IsBusy(); });
    }
    void Shoot(int column) {
        drive().Shoot(column);
        AwaitRest();
    }
    void Pick(int x, int y) {
        drive().TapAt(panel().CellOnScreen(x, y));
        AwaitRest();
        drive().Wait(0.5);
    }

    // Without the empty columns on the right.
    Levels Board() {
        Levels columns;
        // The cells must come in order of column, since resize would cut off columns to the right
        // of a later cell. Cells in columns 0 and 2 give three columns, the middle one empty.
        for (const game::Index& cell : panel().gplt.Entries()) {
            columns.resize(cell.x + 1);
            columns[cell.x].push_back(cell.type);
        }
        return columns;
    }
    game::GamePanel& panel() { return *game::GameManager::Instance()->game; }
    game::GameDataManager& data() { return *game::GameDataManager::Instance(); }
};

}  // namespace support
