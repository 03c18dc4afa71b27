/*
 * Checks a scrolling list that shows many entries with few row objects. Open builds a view and
 * fills the list, and Shown reads back which entries are visible while checking that each lies
 * where its index puts it. Tests then scroll, jump, remove entries or destroy the view. The list
 * outlives its view, so rows kept for reuse have to be dropped when their window dies.
 */
#include <fstream>

#include "reward/core/services/same_item_list_manager.h"
#include "services_test.h"

namespace reward {
namespace {

using testing::ElementsAre;

// The value -1 marks a row that was never bound to an entry, so such a row would stand out in the
// results.
struct NumberRow : IListItem {
    void BlindUI() override { shown = listData->index; }
    int shown = -1;
};

class RecyclingListTest : public ServicesTest {
protected:
    // The row's template lies in assets of the test's own, beside links to the packaged ones.
    RecyclingListTest() {
        namespace fs = std::filesystem;
        // The test needs one extra template, but only one assets directory is used. Links bring in
        // the packaged files without copying them.
        for (const fs::directory_entry& packaged : fs::directory_iterator(rt().assetsDir()))
            fs::create_symlink(packaged.path(), assets.path() / packaged.path().filename());
        std::ofstream(assets.path() / (rowPath + ".xml")) << "<NumberRow/>";
        assetsDir = assets.path();
        // The runtime has to start again to use the new directory, and the component types are
        // registered after that.
        Relaunch();
        RegisterServiceComponents();
        engine::RegisterComponents<NumberRow>();
    }

    // A view 600 high over rows of 120.
    void Open(int entries) {
        view = &Build<engine::ScrollView>(R"(<ScrollView size="800 600">
            <Mask name="viewport" stretch="0"><Node name="content"/></Mask></ScrollView>)");
        list.InitData(*view, false);
        for (int i = 0; i < entries; ++i) list.AddListItem({rowPath, 120, 200});
        list.InitList();
        Frames(1);
    }
    // The entries shown, top down. Each must lie in its own place.
    std::vector<int> Shown() {
        std::vector<int> shown;
        for (auto* row : view->content->GetAllInChildren<NumberRow>()) {
            shown.push_back(row->shown);
            // With three entries to a row, entry 4 lies in column 1 and row 1, at x 200 and y
            // -120.
            EXPECT_EQ(row->node().anchoredPosition,
                      Vec2(row->shown % list.sameItemCount * 200, row->shown / list.sameItemCount * -120));
        }
        // Reused rows keep no particular order among the children, so the indexes are sorted
        // before comparing.
        std::ranges::sort(shown);
        return shown;
    }
    // Inactive rows are counted too, since a row waiting for reuse has also been made.
    size_t RowsMade() { return rt().scene().top().GetAllInChildren<NumberRow>(true).size(); }

    engine::TempDir assets;
    const std::string rowPath = "NumberRow";
    engine::ScrollView* view = nullptr;
    SameItemListManager list;
};

TEST_F(RecyclingListTest, ScrollingReusesTheRowsThatLeaveTheView) {
    Open(30);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4, 5, 6));
    // At 250 the first two rows of 120 are wholly out of view, so entry 2 comes first. The seven
    // existing rows are enough for 2 to 8.
    view->content->anchoredPosition.y = 250;
    Frames(1);
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(RowsMade(), 7);
}

TEST_F(RecyclingListTest, AJumpPastEitherEndShowsTheLastEntry) {
    Open(40);
    for (int index : {45, -1}) {
        // Each round first moves to entry 10, so that the last entry cannot be showing merely as a
        // leftover of the round before.
        list.JumpOneColumn(10);
        Run(0.1);
        EXPECT_EQ(Shown().front(), 10);
        list.JumpOneColumn(index);
        Run(0.1);
        EXPECT_EQ(Shown().back(), 39);
    }
}

TEST_F(RecyclingListTest, EntriesShareARowSideBySide) {
    list.sameItemCount = 3;
    Open(5);
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3, 4));
    // Five entries at three to a row need two rows, 2 * 120 = 240.
    EXPECT_EQ(view->content->size().y, 240);
}

TEST_F(RecyclingListTest, RemovingEntriesClosesTheGapDownToAnEmptyList) {
    Open(3);
    // Index 3 is one past the end and must change nothing. Removing 0 then renumbers the two that
    // remain.
    list.RemoveListItem(3);
    list.RemoveListItem(0);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    list.RemoveListItem(1);
    list.RemoveListItem(0);
    list.JumpOneColumn(0);
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(RecyclingListTest, RowsThatDiedWithTheirWindowAreNotHandedOutAgain) {
    Open(30);
    // The jump takes rows out of use before the view is destroyed. Handing those out for the next
    // view would touch dead objects.
    list.JumpOneColumn(5);
    view->node().Destroy();
    Run(0.1);
    Open(2);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace reward
