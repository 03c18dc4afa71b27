/*
 * Plays the board's rules without a scene: which blocks merge and where, how columns close up, how
 * the next block is drawn, and how a game is saved, loaded and undone. The fixture owns the blocks
 * and feeds them to the board column by column, and Shoot repeats merging and closing up until the
 * board is at rest. The last test lets a simple player finish many games to keep their length
 * within bounds.
 */
#include <deque>

#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/board/game_play_load_type.h"
#include "game/data/game_data_manager.h"
#include "game/register.h"
#include "support/engine_test.h"

namespace game {
namespace {

using Levels = std::vector<std::vector<int>>;

// The rules alone, with blocks that draw nothing.
class BoardTest : public support::EngineTest {
protected:
    BoardTest() {
        data.Init();
        // Called by the board to rebuild itself from a record. Only column and level are passed
        // on; the row follows from the order of the cells, so those of one column must come from
        // row 0 upwards.
        board.Init(data, [this](const GameLoadData& record) {
            board.RemoteAll();
            for (const Index& cell : record.load) Put(cell.x, cell.type);
        });
    }

    Block& Put(int column, int level) {
        // The board works with pointers to the blocks. A deque keeps their addresses when it
        // grows, which a vector would not.
        Block& block = blocks.emplace_back();
        block.SetStatus(level);
        board.Add(column, block);
        return block;
    }
    // Each round gives the board the blocks to examine, raises the targets of the merges found,
    // and collects those targets and the blocks that moved for the next round. It ends when
    // nothing has merged or moved.
    void Shoot(int column, int level) {
        for (std::vector<Block*> examined{&Put(column, level)}; !examined.empty();) {
            // The exchange empties the list before the body runs, so the targets added below
            // belong to the next round.
            for (const MergeData& merge : board.CycleIndex(std::exchange(examined, {}))) {
                merge.TargetItem->SetStatus(merge.TargetIndex.type);
                examined.push_back(merge.TargetItem);
            }
            std::ranges::copy(board.UpdatePos(), std::back_inserter(examined));
        }
    }
    // Each inner list is a column from row 0 on. Nothing merges here, so a test can set up groups
    // that play would have resolved.
    void Fill(const Levels& columns) {
        board.ClearAll();
        for (int x = 0; x < std::ssize(columns); ++x) {
            for (int level : columns[x]) Put(x, level);
        }
    }
    std::filesystem::path saveFile() const { return dataDir() / GamePlayLoadType::kSaveFileName; }

    static GameDataManager& PackagedSettings() {
        RegisterGame();
        return engine::Instantiate<GameDataManager>("Prefabs/Game/GameDataManager");
    }

    // Declared ahead of the board because the constructor hands it over, and the blocks come
    // before the board so that they outlive it.
    GameDataManager& data = PackagedSettings();
    std::deque<Block> blocks;
    GamePlayLoadType board;
};

TEST_F(BoardTest, AGroupMergesIntoItsTarget) {
    // The target rises by one level for each other block in the group: three blocks of level 1
    // make a 3, five make a 5. The place depends on the shape and on the start: the two bent cases
    // hold the same group, yet starting at (0, 2) gives (0, 1) and starting at (2, 0) gives (1,
    // 0).
    const struct {
        const char* shape;
        Levels columns;
        Index start;
        std::optional<Index> target;
    } cases[] = {
        {"diagonal", {{1, 2}, {2, 1}}, {1, 1, 1}, std::nullopt},
        {"empty cell", {{1}}, {0, 1, 1}, std::nullopt},
        {"pair in a row", {{1}, {1}}, {1, 0, 1}, Index{1, 0, 2}},
        {"pair in a column", {{1, 1}}, {0, 1, 1}, Index{0, 0, 2}},
        {"run in a column", {{9, 1, 1, 1}}, {0, 3, 1}, Index{0, 2, 3}},
        {"run of four in a row", {{1}, {1}, {1}, {1}}, {3, 0, 1}, Index{1, 0, 4}},
        {"corner", {{1, 1}, {1}}, {1, 0, 1}, Index{0, 0, 3}},
        {"square", {{1, 1}, {1, 1}}, {1, 1, 1}, Index{1, 1, 4}},
        {"tee", {{8, 1}, {1, 1}, {9, 1}}, {1, 1, 1}, Index{1, 1, 4}},
        {"bent around another level", {{1, 1, 1}, {1, 9}, {1}}, {0, 2, 1}, Index{0, 1, 5}},
        {"bent around an empty cell", {{1, 1, 1}, {1}, {1}}, {2, 0, 1}, Index{1, 0, 5}},
        {"at the highest level", {{kMaxLevel, kMaxLevel}}, {0, 1, kMaxLevel}, Index{0, 0, kMaxLevel}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.shape);
        Fill(test.columns);
        const auto merge = board.CheckMerge(test.start);
        ASSERT_EQ(merge.has_value(), test.target.has_value());
        if (merge) {
            EXPECT_EQ(merge->TargetIndex.ToString(), test.target->ToString());
        }
    }
}

TEST_F(BoardTest, BlocksBehindAMergeCloseUpAndAreReported) {
    Fill({{1, 1, 1, 7, 8}});
    Block *target = board.At(0, 1), *seven = board.At(0, 3), *eight = board.At(0, 4);
    // Both blocks belong to the same group, which must still yield a single merge.
    const std::vector<Block*> examined{board.At(0, 2), board.At(0, 0)};

    EXPECT_EQ(board.CycleIndex(examined).size(), 1u);
    // Rows 0 and 2 vanish, so the target drops to row 0, seven to row 1 and eight to row 2. All
    // three are reported because they may now touch new neighbours.
    EXPECT_THAT(board.UpdatePos(), testing::ElementsAre(target, seven, eight));
    EXPECT_EQ(eight->index, (Index{0, 2, 8}));
    EXPECT_EQ(data.MergeHighest(), 3);
}

TEST_F(BoardTest, TheHighestMergeChoosesTheRowOfTheNextBlockTable) {
    auto& table = data.playConfig().probabilities;
    // Pairs of level and weight. The level 50 has weight 0 and must not be drawn, which leaves 20
    // + row as the only outcome.
    for (int row = 0; row < 10; ++row) table.at(row) = {{{50, 0}, {20 + row, 1}}};
    table[2] = {{{50, 0}}};
    // The row is the highest merge less 3, and at most 9: 3 uses row 0, 12 and 20 both use row 9.
    // Row 2 has no weight left, so the result falls back to level 1.
    for (const auto& [highest, level] : {std::pair{3, 20}, {4, 21}, {5, 1}, {12, 29}, {20, 29}}) {
        data.SetMergeHighestIndex(highest);
        EXPECT_EQ(board.RandomType(GamePlayLoadType::kRandomType), level) << highest;
    }
}

TEST_F(BoardTest, AnInvalidSaveIsSetAsideAndStartsANewGame) {
    const std::string sevenRows = R"({"load":[{"y":0},{"y":1},{"y":2},{"y":3},{"y":4},{"y":5},{"y":6}]})";
    // The texts cover a record cut short, a column past the last, a block above an empty cell,
    // negative values, a next level out of range and a column with seven blocks.
    for (const std::string& text :
         {std::string(R"({"load":[{"x":0,)"), std::string(R"({"load":[{"x":5}]})"),
          std::string(R"({"load":[{"y":1}]})"), std::string(R"({"load":[{"type":-1}]})"),
          std::string(R"({"beginLoad":[{"x":-1}]})"), std::string(R"({"readyType":4000})"), sevenRows}) {
        SCOPED_TRACE(text);
        engine::ReplaceFile(saveFile(), text);
        // Sets the opposite of a new game, so the checks below prove that loading has reset both
        // values.
        data.SetIsNewGamePlay(false);
        data.SetScore(64);
        board.Load();

        EXPECT_TRUE(board.Blocks().empty());
        EXPECT_TRUE(data.IsNewGamePlay());
        EXPECT_EQ(data.Score(), 0);
        EXPECT_FALSE(std::filesystem::exists(saveFile()));
    }
    EXPECT_TRUE(std::filesystem::exists(saveFile().string() + ".damaged"));
}

TEST_F(BoardTest, TheSaveFileKeepsItsFormat) {
    board.RandomType(3);
    Put(4, 2);
    // Takes the snapshot that is saved as beginType and beginLoad; the block and level that follow
    // appear only in load and readyType.
    board.UpdateTempLoad(true);
    Put(0, 3);
    board.RandomType(5);
    board.Save();
    // Parsing and dumping again leaves spacing out of the comparison. The cells are listed by
    // column, not in the order they were put.
    EXPECT_EQ(engine::Json::Parse(*engine::ReadFile(saveFile())).Dump(),
              R"({"readyType":5,"beginType":3,"beginLoad":[{"x":4,"y":0,"type":2}],)"
              R"("load":[{"x":0,"y":0,"type":3},{"x":4,"y":0,"type":2}]})");
}

TEST_F(BoardTest, AGameThatCannotBeSavedIsNotReplacedByTheFile) {
    // A directory in the file's place makes writing and reading fail, so the blocks in memory are
    // all there is.
    std::filesystem::create_directory(saveFile());
    Fill({{1, 2}});
    board.Save();
    board.Load();
    EXPECT_TRUE(data.IsNewGamePlay());
    EXPECT_EQ(board.GetRouteLength(0), 2);
}

TEST_F(BoardTest, AnUndoWithoutItsFileKeepsTheBoard) {
    data.SetIsNewGamePlay(false);
    Fill({{1, 2}});
    EXPECT_FALSE(board.Back());
    EXPECT_EQ(board.GetRouteLength(0), 2);
}

// Takes the biggest merge in sight; failing that, rests on a larger block, in a short column.
int GreedyColumn(const GamePlayLoadType& board, int level) {
    // Rates the cell where the shot would come to rest. Each equal neighbour is worth 100, so a
    // merge beats any resting place, and the top row is taken without one only if nothing else is
    // left. Otherwise a slightly larger block beneath is best and height costs 2 a row: level 2 on
    // a 3 in row 1 scores 10 - 1 - 2 = 7, an empty column 8.
    const auto worth = [&](int x) {
        const int y = board.GetRouteLength(x);
        int equals = 0;
        // Neighbours off the board or in empty cells come back as null and count as no match.
        for (const Block* next : {board.At(x - 1, y), board.At(x + 1, y), board.At(x, y - 1)}) {
            equals += next && next->index.type == level;
        }
        if (equals > 0) return 100 * equals + y;
        if (y == kRows - 1) return -100;
        const int gap = y == 0 ? 2 : board.At(x, y - 1)->index.type - level;
        return (gap > 0 ? 10 - gap : gap) - 2 * y;
    };
    return std::ranges::max({0, 1, 2, 3, 4}, {}, worth);
}

TEST_F(BoardTest, AGreedyPlayersFirstGameLastsAFewHundredShots) {
    std::vector<int> lengths;
    for (int game = 0; game < 101; ++game) {
        // Clears stored progress so that each round is a first game and does not draw from the
        // tables of a game before it.
        rt().prefs().DeleteAll();
        data.Init();
        board.ClearAll();
        for (int& shots = lengths.emplace_back(); !board.CheckGameOver(); ++shots) {
            const int level = board.RandomType(GamePlayLoadType::kRandomType);
            Shoot(GreedyColumn(board, level), level);
        }
    }
    std::ranges::sort(lengths);
    RecordProperty("shots", fmt::format("{} to {}, median {}", lengths.front(), lengths.back(),
                                        lengths[lengths.size() / 2]));
    // The odd number of games gives a true middle value, and the median keeps a few very short or
    // long games from deciding the result.
    EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(150), testing::Le(400)));
}

}  // namespace
}  // namespace game
