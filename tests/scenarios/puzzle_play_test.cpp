/*
 * Plays the puzzle through its buttons and board and checks blocks, score, gold and what a
 * relaunch brings back. Boards are written as columns of levels; a shot lands at the end of its
 * column, and level n shows the number 2 to the power n. A test typically sets a board and the
 * ready level with Play, fires with Shoot and reads Board and data() once the blocks rest, while
 * drive().Shoot lets it act during the movement.
 */
#include "desktop/toast.h"
#include "engine/io/audio.h"
#include "engine/io/files.h"
#include "engine/io/temp_dir.h"
#include "game/play/cube_item.h"
#include "support/adverts.h"
#include "support/puzzle_test.h"

namespace game {
namespace {

class PuzzlePlayTest : public support::PuzzleTest {
protected:
    static constexpr const char *kPopOne = "GamePanel/propButtons[0]", *kChange = "GamePanel/propButtons[1]",
                                *kUndo = "GamePanel/propButtons[2]", *kLook = "GamePanel/propButtons[3]";

    std::vector<std::string> Texts(const std::string& path) {
        std::vector<std::string> texts;
        for (const engine::Text* text : drive().Get(path).GetAllInChildren<engine::Text>())
            texts.push_back(text->ShownText());
        return texts;
    }
    // The shot of level 1 cannot merge with the 7 at the end of a full column of six, which brings
    // up the revive offer. The 8 in the next column shows later what a revive leaves alone.
    void Overflow() {
        data().SetScore(120);
        Play({{2, 3, 4, 5, 6, 7}, {8}}, 1);
        Shoot(0);
        drive().Until("ReviveWindow");
        drive().Wait(0.5);
    }
};

TEST_F(PuzzlePlayTest, TheGuideLeadsThroughTwoMerges) {
    Press("StartPanel/play");
    Shoot(4);
    EXPECT_EQ(Board(), Levels{}) << "the guide blocks the other columns";

    for (const char* target :
         {"NoviceGuideWindow/btn1", "NoviceGuideWindow/btn1", "NoviceGuideWindow/btn2"}) {
        drive().Until(target);
        Press(target);
    }
    AwaitRest();
    EXPECT_EQ(Board(), (Levels{{}, {}, {4}}));
    EXPECT_EQ(drive().Text("ButtonPanel/scoreTxt"), "20");
    EXPECT_FALSE(drive().IsVisible("NoviceGuideWindow"));
    EXPECT_EQ(data().NoviceGuide(), 3);
}

TEST_F(PuzzlePlayTest, AnInterruptedGuideResumesOrCountsAsFinished) {
    Press("StartPanel/play");
    Press("NoviceGuideWindow/btn1");
    Resume();
    Press("NoviceGuideWindow/btn1");
    drive().Wait(1);

    Resume();
    EXPECT_FALSE(drive().IsVisible("NoviceGuideWindow"));
    EXPECT_EQ(data().NoviceGuide(), 3);
    EXPECT_EQ(Board(), (Levels{{}, {2}, {}, {2}}));
}

TEST_F(PuzzlePlayTest, AChainScoresEachStepPaysFromTheThirdAndSurvivesARelaunch) {
    Play({{4, 3, 2, 1}}, 1);
    Shoot(0);
    // The shot merges four times, from 1 and 1 into 2 up to 4 and 4 into 5. Gold starts at 500,
    // and the steps from the third on add 12.
    EXPECT_EQ(drive().Text("ButtonPanel/goldTxt"), "512");
    EXPECT_EQ(rt().audio().TimesPlayed("Sounds/merge3"), 1);
    EXPECT_EQ(rt().audio().TimesPlayed("Sounds/strike"), 0);
    const int ready = panel().readyLevel();

    Resume();
    EXPECT_EQ(Board(), (Levels{{5}}));
    EXPECT_EQ(panel().readyLevel(), ready);
    EXPECT_EQ(drive().Text("ButtonPanel/scoreTxt"), std::to_string(4 + 8 + 16 + 32));
    EXPECT_EQ(data().Gold(), 512);
    EXPECT_EQ(data().MergeHighest(), 5);
}

TEST_F(PuzzlePlayTest, TheRatingIsAskedForAtTheFirst2048AndNeverAgain) {
    Play({{9}}, 9);
    Shoot(0);
    EXPECT_EQ(desktop::Toast::ShownText(), "");
    Start();
    Play({{10}}, 10);
    Shoot(0);
    EXPECT_THAT(desktop::Toast::ShownText(), testing::HasSubstr("评分"));

    Resume();
    Shoot(4);
    EXPECT_EQ(desktop::Toast::ShownText(), "");
}

TEST_F(PuzzlePlayTest, HugeBlocksSaturateTheScore) {
    // The merges make levels 41 and 42, whose values are far beyond an int, so the score has to
    // stop at its maximum.
    Play({{41, 40}}, 40);
    Shoot(0);
    EXPECT_EQ(Board(), (Levels{{42}}));
    EXPECT_EQ(data().Score(), std::numeric_limits<int>::max());
}

TEST_F(PuzzlePlayTest, EveryNumberReadsOnItsBlock) {
    Levels columns(kColumns);
    // Each level occurs once, so no neighbours can merge. The 24 counted below are these 23 and
    // the ready block.
    for (int level = 1; level <= 23; ++level) columns[level % kColumns].push_back(level);
    Play(columns, 1);
    int blocks = 0;
    for (const CubeItem* block : panel().node().GetAllInChildren<CubeItem>()) {
        if (!block->node().activeInHierarchy()) continue;
        ++blocks;
        const Color ink = block->node().GetInChildren<engine::Text>()->color;
        EXPECT_GE(Color::Contrast(ink, block->color()), 3.5f) << BlockValue(block->Id());
    }
    EXPECT_EQ(blocks, 24);
}

TEST_F(PuzzlePlayTest, TheAimFollowsTheBoardOnEveryScreen) {
    for (const glm::ivec2 size : {glm::ivec2(1080, 2340), {1536, 2048}, {600, 900}}) {
        options.runtime.screenSize = size;
        Start();
        Play({}, 9);
        // Just under half a cell keeps the finger inside the target cell, so an aim that is
        // slightly off on some screen size would pick the neighbouring column.
        const Vec2 almostHalfACell = (panel().CellOnScreen(1, 0) - panel().CellOnScreen(0, 0)) * 0.48f;
        drive().TapAt(panel().CellOnScreen(3, 2) + almostHalfACell);
        AwaitRest();
        drive().Drag(panel().CellOnScreen(2, 6), panel().CellOnScreen(0, 3) + almostHalfACell);
        AwaitRest();
        // The last drag ends near the screen's edge in line with column 2 and must not shoot,
        // which is why that column stays empty.
        drive().Drag(panel().CellOnScreen(2, 6), {size.x / 2, size.y - 5});
        EXPECT_THAT(Board(), testing::ElementsAre(testing::SizeIs(1), testing::IsEmpty(), testing::IsEmpty(),
                                                  testing::ElementsAre(9)));
    }
}

TEST_F(PuzzlePlayTest, PausingDuringAChainSettlesItFirst) {
    Play({{4, 3, 2, 1}}, 1);
    drive().Shoot(0);
    // The pause falls inside the chain; opening the settings has to finish all four merges, giving
    // 4 + 8 + 16 + 32 = 60.
    drive().Wait(0.3);
    drive().Tap("ButtonPanel/settingBtn");
    Press("SettingPanel/continueBtn");
    EXPECT_EQ(Board(), (Levels{{5}}));
    EXPECT_EQ(data().Score(), 60);

    drive().Shoot(1);
    drive().Tap("ButtonPanel/settingBtn");
    Press("SettingPanel/reStartBtn");
    EXPECT_EQ(Board(), Levels{});
    EXPECT_EQ(drive().Text("ButtonPanel/scoreTxt"), "0");
}

TEST_F(PuzzlePlayTest, PausingDoesNotEscapeAFatalShot) {
    Play({{2, 3, 4, 5, 6, 7}}, 1);
    drive().Shoot(0);
    // Settling the shot fills the column past its end, so the revive offer has to win over the
    // settings.
    Press("ButtonPanel/settingBtn");
    EXPECT_TRUE(drive().IsVisible("ReviveWindow"));
    EXPECT_FALSE(drive().IsVisible("SettingPanel"));
}

TEST_F(PuzzlePlayTest, PickPropsChargeOnceAndStartChains) {
    Play({{2, 9, 2}, {7}, {3}}, 1);
    Press(kPopOne);
    // Popping the 9 brings the two 2s together and they merge into 3. The prop costs 150 of the
    // 500 gold.
    Pick(0, 1);
    EXPECT_EQ(Board(), (Levels{{3}, {7}, {3}}));

    Press(kChange);
    Pick(1, 0);
    Pick(1, 0);
    EXPECT_EQ(data().Gold(), 350) << "picking a block twice lets go of it";
    Pick(1, 0);
    // The swap puts a 3 into column 1, next to the 3 of column 0; they merge into 4 in column 1,
    // and the 7 is left in column 2.
    Pick(2, 0);
    EXPECT_EQ(Board(), (Levels{{}, {4}, {7}}));
    EXPECT_EQ(drive().Text("ButtonPanel/goldTxt"), "200");
    EXPECT_FALSE(panel().canUndo());

    data().SetGold(149);
    Press(kPopOne);
    EXPECT_EQ(drive().Text("HintViewManager/hint"), "金币不足");
    EXPECT_FALSE(drive().IsVisible("ButtonPanel/closePropBtn"));
}

TEST_F(PuzzlePlayTest, CancellingAPropGivesEverythingBack) {
    Play({{7}}, 9);
    Shoot(1);
    Press(kChange);
    Pick(0, 0);
    Press("ButtonPanel/closePropBtn");

    EXPECT_FALSE(drive().IsVisible("GamePanel/anim3[0]"));
    EXPECT_EQ(data().Gold(), 500);
    Press(kUndo);
    EXPECT_EQ(Board(), (Levels{{7}}));
    // No prop is active any more, so the pick fires the 9 that the undo returned to the ready
    // place.
    Pick(0, 0);
    EXPECT_EQ(Board(), (Levels{{7, 9}})) << "a press on a block shoots again";
}

TEST_F(PuzzlePlayTest, UndoTakesOneShotBackAlsoAfterARelaunch) {
    Play({{8, 7}}, 7);
    Shoot(0);
    Resume();
    // This takes back two merges, 7 and 7 into 8, then 8 and 8 into 9. Two steps pay no gold, so
    // only the price of 150 is missing from 500.
    Press(kUndo);
    EXPECT_EQ(Board(), (Levels{{8, 7}}));
    EXPECT_EQ(panel().readyLevel(), 7);
    EXPECT_EQ(data().Gold(), 350);

    EXPECT_FALSE(panel().canUndo());
    // One shot after an undo is not enough to undo again; the second one is.
    Shoot(4);
    EXPECT_FALSE(panel().canUndo());
    Shoot(2);
    EXPECT_TRUE(panel().canUndo());
}

TEST_F(PuzzlePlayTest, AnAdvertPaysTheGoldItsButtonShows) {
    // Packaged, the advert pays what a prop costs, so give it a price of its own.
    const engine::TempDir assets;
    std::filesystem::copy(rt().assetsDir(), assets.path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path config = assets.path() / "Prefabs/Game/GameDataManager.xml";
    std::string text = engine::ReadFile(config).value();
    // 17 is the length of name="gameConfig", so the text is replaced by itself plus the new
    // attribute.
    text.replace(text.find("name=\"gameConfig\""), 17, "name=\"gameConfig\" rewardGold=\"240\"");
    ASSERT_TRUE(engine::ReplaceFile(config, text));
    options.runtime.assetsDir = assets.path();
    Start();

    Play({}, 1);
    EXPECT_THAT(Texts(kLook), testing::Contains("240"));
    EXPECT_THAT(Texts(kPopOne), testing::Contains("150"));
    Press(kLook);
    EXPECT_EQ(data().Gold(), 500);
    support::WatchAdvert(drive());
    drive().Wait(1.5);
    EXPECT_EQ(drive().Text("ButtonPanel/goldTxt"), "740");
}

TEST_F(PuzzlePlayTest, AReviveCutsTheBoardAndSavesIt) {
    Overflow();
    Press("ReviveWindow/look");
    // An offer left alone lapses within about 5 s, so waiting 6 here checks that it does not run
    // out behind the advert.
    drive().Wait(6);
    support::WatchAdvert(drive());
    drive().Wait(0.5);
    EXPECT_FALSE(drive().IsVisible("ReviveWindow"));

    Resume();
    EXPECT_EQ(Board(), (Levels{{2, 3, 4, 5}, {8}}));
    EXPECT_EQ(data().Score(), 120);
}

TEST_F(PuzzlePlayTest, AnUnansweredOfferEndsTheGame) {
    data().SetCrown(300);
    Overflow();
    Shoot(4);
    EXPECT_EQ(panel().gplt.GetRouteLength(4), 0) << "the offer blocks the board";
    drive().Wait(5);
    EXPECT_EQ(drive().Text("GameOverPanel/score"), "120");
    EXPECT_EQ(drive().Text("GameOverPanel/crown"), "300");

    Press("GameOverPanel/restart");
    Shoot(2);
    EXPECT_EQ(panel().gplt.Blocks().size(), 1u);
    EXPECT_EQ(data().Score(), 0);
}

TEST_F(PuzzlePlayTest, QuittingDuringTheOfferCountsTheScore) {
    Overflow();
    Resume();
    EXPECT_EQ(Board(), Levels{});
    EXPECT_EQ(data().Crown(), 120);
    EXPECT_EQ(data().Score(), 0);
}

TEST_F(PuzzlePlayTest, ALongRandomGameKeepsTheBoardSound) {
    std::mt19937 random(7);
    Play({}, 1);
    for (int turn = 0; turn < 300; ++turn) {
        SCOPED_TRACE(turn);
        data().SetGold(1000);
        // Positions from before the turn. With more than one block, n and n + 1 name different
        // ones, so the swap does not let go of its first pick.
        const auto blocks = panel().gplt.Entries();
        const auto pickAny = [&](size_t n) {
            Pick(blocks[n % blocks.size()].x, blocks[n % blocks.size()].y);
        };
        const size_t roll = random() % 20, n = random();
        if (roll < 2 && blocks.size() > 1) {
            Press(roll == 0 ? kPopOne : kChange);
            pickAny(n);
            if (roll == 1) pickAny(n + 1);
        } else if (roll == 2 && panel().canUndo()) {
            Press(kUndo);
        } else {
            drive().Shoot(n % kColumns);
            if (roll == 3) panel().Settle();
            AwaitRest();
        }
        if (panel().gplt.CheckGameOver()) {
            drive().Wait(0.5);
            Press("ReviveWindow/gameOver");
            Press("GameOverPanel/restart");
            continue;
        }

        const GamePlayLoadType& board = panel().gplt;
        ASSERT_EQ(ReadSave(dataDir() / GamePlayLoadType::kSaveFileName)->load, board.Entries());
        // The extra item is the ready block, which is in the board's view but not among its
        // blocks.
        ASSERT_EQ(panel().board().GetAllInChildren<CubeItem>().size(), board.Blocks().size() + 1);
        for (Block* block : board.Blocks()) {
            const auto [x, y, level] = block->index;
            const Node& view = static_cast<CubeItem*>(block)->node();
            ASSERT_EQ(board.At(x, y), block);
            // Cells are 176 units apart: column 2 has x = 0 and row 3 has y = 0.
            ASSERT_EQ(view.anchoredPosition, Vec2(176 * x - 352, 528 - 176 * y));
            ASSERT_EQ(view.scale, Vec2(1));
            ASSERT_EQ(view.GetInChildren<Text>()->text(), std::to_string(1 << level));
            // Looking at the next column and the next row is enough, since each neighbouring pair
            // is met from one of its two blocks.
            for (const Block* next : {board.At(x + 1, y), board.At(x, y + 1)}) {
                ASSERT_TRUE(!next || next->index.type != level) << "a merge was missed";
            }
        }
    }
}

}  // namespace
}  // namespace game
