/*
 * Checks that scrolling grids reuse a limited set of cells and that a released drag runs out step
 * by step. The grid tests share a fixture that records which entry each cell was last filled with
 * and reads back the active cells, so they judge what a player would see.
 */
#include "framework/scroll/scroll.h"

#include <set>

#include "engine/templates/templates.h"
#include "framework/register.h"
#include "framework/scroll/scroll_grid.h"
#include "support/engine_test.h"

namespace framework {
namespace {

using engine::Node;
using engine::Vec2;

class ScrollTest : public support::EngineTest {
protected:
    // Three columns and ten rows of cells fit the viewport.
    template <class Grid>
    Grid& MakeGrid() {
        Node& root = engine::InstantiateXml(
            R"(<Canvas><Node name="list" size="600 1000"><Node name="cell" size="200 100"/></Node></Canvas>)");
        Grid& grid = root.Find("list")->Add<Grid>();
        grid.tempCell = root.Find("cell");
        // Refilling a cell overwrites its entry, so the map holds one current index for each cell
        // object.
        grid.AddCellListener([this](ScrollItemBase& cell) { filled_[&cell] = cell.index(); });
        return grid;
    }
    // The entries that the visible cells were last filled with.
    std::set<int> Shown() const {
        // Being a set, this counts an entry shown by two cells once, so a duplicate makes the
        // horizontal test's count fall short.
        std::set<int> entries;
        for (const auto& [cell, entry] : filled_) {
            if (cell->node().activeSelf()) entries.insert(entry);
        }
        return entries;
    }

private:
    std::map<ScrollItemBase*, int> filled_;
};

TEST_F(ScrollTest, AFixedPoolOfCellsServesALongList) {
    auto& grid = MakeGrid<ScrollGridVertical>();
    grid.SetCellCount(7);
    EXPECT_EQ(grid.cells().size(), 7u);

    grid.SetCellCount(300);
    Frames(1);
    grid.scrollView()->SetNormalizedPosition({0, 0});
    Frames(1);
    // Ten rows fit and one more can be partly in view while scrolling: 11 rows of 3 make 33 cells
    // for 300 entries.
    EXPECT_EQ(grid.cells().size(), 33u);
    EXPECT_THAT(Shown(), testing::IsSupersetOf({270, 285, 299}));

    // The view stands at the far end here, so it must also come back to entries that still exist.
    grid.SetCellCount(4);
    Frames(2);
    EXPECT_THAT(Shown(), testing::ElementsAre(0, 1, 2, 3));
    grid.SetCellCount(-1);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(ScrollTest, TheHorizontalGridShowsEveryEntryOfAShortList) {
    auto& grid = MakeGrid<ScrollGridHorizontal>();
    for (int count : {1, 4, 13, 30}) {
        // No frame passes before the check, so the cells must be filled within this call.
        grid.SetCellCount(count);
        EXPECT_EQ(std::ssize(Shown()), count);
    }
}

TEST_F(ScrollTest, AFlingSlowsDownByWholeUnits) {
    RegisterFramework();
    Node& root = engine::InstantiateXml(R"(<Canvas><Scroll name="viewport" bind.viewport="." size="500">
        <Node name="content" size="500 2000"/></Scroll></Canvas>)");
    Scroll& scroll = *root.GetInChildren<Scroll>();
    // An earlier tap elsewhere is no part of the drag.
    scroll.OnPress({.position = {0, -300}});
    scroll.OnRelease({.position = {0, -300}});
    scroll.OnBeginDrag({.position = {0, 0}});
    scroll.OnDrag({.position = {0, 10}});
    scroll.OnDrag({.position = {0, 20}});
    scroll.OnEndDrag({.position = {0, 30}});
    Frames(20);
    // The drag itself moves the content by 30, then the steps shrink by one from 6 to 1, which
    // gives 51. Twenty frames leave room for all six steps.
    EXPECT_EQ(root.Find("content")->localPosition().y, 30 + 6 + 5 + 4 + 3 + 2 + 1);
}

}  // namespace
}  // namespace framework
