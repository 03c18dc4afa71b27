// The real program is killed while it starts or while a shot plays out. What it leaves behind is then started
// here, and must show the board from before that shot or the one after it.

#include <csignal>
#include <thread>

#include "soak/soak_test.h"
#include "support/process.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Gives the victim time to finish a shot or close a window before the next step looks at the
// result.
constexpr const char* kSettle = "wait 3";
constexpr size_t kRoomyColumn = 3;

class KillTest : public SoakTest {
protected:
    KillTest() { options.configPatch = R"({"redPacketConfig": {"isOpenRedEnvelope": false}})"; }

    game::GameLoadData VictimsSave() {
        return game::ReadSave(victimDir_.path() / game::GamePlayLoadType::kSaveFileName).value();
    }
    // Relies on the save listing its cells column by column, since resize() would drop later
    // columns if x went back. Cells with x of 0, 0 and 2 give columns of 2, 0 and 1. Empty columns
    // at the end are missing from the result.
    static Levels LevelsOf(const game::GameLoadData& save) {
        Levels columns;
        for (const game::Index& cell : save.load) {
            columns.resize(cell.x + 1);
            columns[cell.x].push_back(cell.type);
        }
        return columns;
    }
    static int ShortestColumn(Levels columns) {
        // Adds the empty columns that LevelsOf() leaves off, or they could not be found as the
        // shortest. On a tie the leftmost wins.
        columns.resize(game::kColumns);
        return static_cast<int>(std::ranges::min_element(columns, {}, &Levels::value_type::size) -
                                columns.begin());
    }

    static void CopyFolder(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }
    // Plays the opening in this process and quits before copying, so that the folder isn't copied
    // while the game is still using it.
    void GiveTheVictimANewGame() {
        Start();
        Play({{2}, {1}}, 1);
        Quit();
        CopyFolder(dataDir(), victimDir_.path());
    }
    // Starts from a copy, so the victim's folder stays as the kill left it and the next victim has
    // to cope with it too.
    Levels BoardAfterRestart() {
        Quit();
        CopyFolder(victimDir_.path(), dataDir());
        Resume();
        return Board();
    }
    // Works out the expected board by playing the same shot undisturbed in this process. It
    // replaces the game running here, but not the victim's folder.
    Levels BoardAfterShot(const game::GameLoadData& save, int column) {
        Start();
        Play(LevelsOf(save), save.readyType);
        Shoot(column);
        return Board();
    }

    // Gets the reward layer's windows and adverts out of the way.
    static void ClearTheScreen(support::Process& victim) {
        for (int tries = 0; tries < 10; ++tries) {
            std::istringstream names(victim.Ask("windows"));
            std::string covering;
            for (std::string name; names >> name;) {
                // Keeps the last match in the list. Whatever else covers the screen waits for the
                // next try.
                if (name.ends_with("Window") || name == "AdPlaceholder") covering = name;
            }
            if (covering.empty()) return;
            victim.Ask("tap " + covering + "/closeBtn");
            victim.Ask(kSettle);
        }
    }

    // The moment is a share of the time that the same work took before.
    void KillWithin(support::Process& victim, Clock::duration span) {
        std::this_thread::sleep_for(span * dice.Value());
        victim.Signal(SIGKILL);
        // A program ended by a signal reports 128 plus its number, here 137. Another code means
        // that it ended by itself before the kill.
        EXPECT_EQ(victim.Finish(), 128 + SIGKILL) << victim.errors();
    }

    const engine::TempDir victimDir_;
};

TEST_F(KillTest, TheGameStartsAgainWithTheLastSettledBoardOrTheOneBefore) {
    const int kills = Rounds(3, 200);
    int shotsSaved = 0, shotsLost = 0;
    Clock::duration startUp{}, flight = Clock::duration::max();
    GiveTheVictimANewGame();
    for (int kill = 0; kill < kills; ++kill) {
        Step(fmt::format("kill {}", kill));
        // More than three cells a column on average calls for a new game, so that the shots to
        // come still find room.
        if (VictimsSave().load.size() > kRoomyColumn * game::kColumns) GiveTheVictimANewGame();
        game::GameLoadData before = VictimsSave();
        const Clock::time_point launched = Clock::now();
        support::Process victim({support::Program("blockmerge-drive"), "--data-dir", victimDir_.path(),
                                 "--seed", std::to_string(Seed() + kill)});
        // Every fifth kill hits the start-up, first at kill 2, when kills 0 and 1 have already
        // measured how long that takes. No shot was fired, so only the old board is right.
        if (kill % 5 == 2) {
            victim.WriteLine("until StartPanel/play");
            KillWithin(victim, startUp);
            ASSERT_EQ(BoardAfterRestart(), LevelsOf(before));
            continue;
        }

        ASSERT_EQ(victim.Ask("until StartPanel/play"), "ok");
        startUp = Clock::now() - launched;
        victim.Ask(kSettle);
        ClearTheScreen(victim);
        ASSERT_EQ(victim.Ask("tap StartPanel/play"), "ok");
        victim.Ask("wait 1");

        const Clock::time_point shot = Clock::now();
        ASSERT_EQ(victim.Ask(fmt::format("shoot {}", ShortestColumn(LevelsOf(before)))), "ok");
        victim.Ask("wait 0.5");
        // Keeps the shortest time seen, so that the kill tends to fall while the shot is still
        // under way.
        flight = std::min(flight, Clock::now() - shot);
        victim.Ask(kSettle);
        ClearTheScreen(victim);
        ASSERT_NE(VictimsSave().load, before.load) << victim.Ask("windows");

        // The first shot only served to measure the time. The save is read again because the
        // second shot is judged against the board that the first one left.
        before = VictimsSave();
        const int column = ShortestColumn(LevelsOf(before));
        // Sends both commands without waiting for an answer, since waiting would let the shot
        // finish before the kill.
        victim.WriteLine(fmt::format("shoot {}\n{}", column, kSettle));
        KillWithin(victim, flight);

        const Levels found = BoardAfterRestart();
        if (found == LevelsOf(before)) {
            ++shotsLost;
        } else {
            ASSERT_EQ(found, BoardAfterShot(before, column));
            ++shotsSaved;
        }
    }
    for (const fs::path& file : fs::recursive_directory_iterator(victimDir_.path()))
        EXPECT_THAT(file.string(), testing::Not(testing::ContainsRegex("damaged|unreadable")));
    Report("kills", kills);
    Report("kills before the shot was saved", shotsLost);
    Report("kills after the shot was saved", shotsSaved);
}

}  // namespace
}  // namespace soak
