/*
 * Shows a long list through a small pool of cloned cells. The first SetCellCount builds the scroll
 * view and measures the pool; each call then sizes the content, adds missing cells and refills
 * them. Scrolling calls Recycle, which moves cells by whole pool spans, and UpdateCell passes
 * every visible cell with new data to the listeners. A cell's stored x and y are the only record
 * of its line and lane.
 */
#include "framework/scroll/scroll_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/binder.h"
#include "engine/templates/templates.h"
#include "engine/ui/graphic.h"

namespace framework {

using engine::Node;
using engine::Vec2;

void ScrollItemBase::UpdatePos(int x, int y, int index) {
    _x = x;
    _y = y;
    _index = index;
}

void ScrollGridBase::Bind(engine::Binder& bind) {
    bind.Optional("tempCell", tempCell);
    bind.Optional("scrollbar", scrollbar);
}

bool ScrollGridBase::Init() {
    // scrollRect stays null on this path, so a later SetCellCount tries again once tempCell is
    // set.
    if (!tempCell) {
        engine::LogError(axis_ == kVertical ? "ModuleCell不能为空！" : "tempCell不能为空！");
        return false;
    }
    tempCell->SetActive(false);

    Node& viewport = Node::Create("viewport", &node());
    viewport.Stretch();
    viewport.Add<engine::Mask>();
    Node& content = Node::Create("content", &viewport);
    content.Stretch();

    scrollRect = &node().Add<engine::ScrollView>();
    scrollRect->viewport = &viewport;
    scrollRect->content = &content;
    scrollRect->vertical = axis_ == kVertical;
    scrollRect->horizontal = axis_ == kHorizontal;
    if (scrollbar && axis_ == kVertical) {
        scrollRect->verticalScrollbar = scrollbar;
        scrollbar->node().SetAsLastSibling();
    }
    scrollRect->OnValueChanged([this](Vec2) { Recycle(); });

    // At least 1 by 1, because the sizes below and the scroll offset are divided by it.
    cellSize_ = glm::max(tempCell->size(), Vec2(1));
    const Vec2 fitting = viewport.size() / cellSize_;
    // The index 1 - axis_ picks the crosswise direction. A 320 by 500 viewport with 100 by 120
    // cells gives a vertical grid 3 lanes and 5 + 1 = 6 pooled lines.
    lanes_ = std::max(1, static_cast<int>(fitting[1 - axis_]));
    pooledLines_ = static_cast<int>(std::ceil(std::max(fitting[axis_], 0.f))) + 1;
    return true;
}

void ScrollGridBase::SetCellCount(int count) {
    cellCount = std::max(0, count);
    if (!scrollRect && !Init()) return;

    Node& content = *scrollRect->content;
    // The content is stretched, so its offsets state only how far it exceeds the viewport. In that
    // example 20 entries make 7 lines, 840 - 500 = 340 beyond.
    const float beyond = std::max(0.f, LineCount() * cellSize_[axis_] - scrollRect->viewport->size()[axis_]);
    if (axis_ == kVertical) {
        content.SetOffsetMin({0, content.offsetMax().y - beyond});
    } else {
        content.SetOffsetMax({content.offsetMin().x + beyond, 0});
    }
    CreateCells();
    RefreshAllCells();
}

void ScrollGridBase::CreateCells() {
    // Line by line, so that a short list gets a cell for every entry. A horizontal list's last entries may
    // lie in any row, so its columns are made whole.
    const int needed = axis_ == kVertical ? cellCount : LineCount() * lanes_;
    // The pool only grows; cells left over after the list shrinks are hidden by UpdateCell.
    for (int n = std::ssize(cellList); n < std::min(needed, pooledLines_ * lanes_); ++n) {
        Node& copy = engine::Clone(*tempCell, scrollRect->content);
        copy.anchorMin = copy.anchorMax = {0, 1};
        copy.pivot = Vec2(0.5f);
        copy.sizeDelta = cellSize_;
        ScrollItemBase& cell = *cellList.emplace_back(&copy.GetOrAdd<ScrollItemBase>());
        cell.SetObjIndex(n);
        Place(cell, n / lanes_, n % lanes_);
    }
}

void ScrollGridBase::Place(ScrollItemBase& cell, int line, int lane) {
    const int x = axis_ == kVertical ? lane : line, y = axis_ == kVertical ? line : lane;
    // Horizontal entries run along the rows, so an index depends on the column count: column 2 of
    // row 1 is entry 6 with 4 columns, but 7 with 5. UpdateCell therefore places cells anew after
    // a change of count.
    cell.UpdatePos(x, y, x + y * (axis_ == kVertical ? lanes_ : LineCount()));
    cell.node().anchoredPosition = cellSize_ * Vec2(x + 0.5f, -y - 0.5f);
}

void ScrollGridBase::UpdateCell(ScrollItemBase& cell) {
    Place(cell, LineOf(cell), LaneOf(cell));
    // The line test matters for horizontal grids, where a column past the end would otherwise show
    // the next row's entries.
    const bool shown = cell.index() < cellCount && LineOf(cell) < LineCount();
    cell.node().SetActive(shown);
    if (!shown) return;
    // Iterates over a copy, so a listener may add or remove listeners meanwhile.
    for (const auto& [id, listener] : decltype(onCellUpdateList)(onCellUpdateList)) listener(cell);
}

void ScrollGridBase::RefreshAllCells() {
    // Indices stay valid if a listener calls SetCellCount and cellList grows.
    for (size_t i = 0; i < cellList.size(); ++i) UpdateCell(*cellList[i]);
}

// Each cell takes the one line in view that is a whole number of pool spans from its own, so that a jump of
// the scrollbar leaves no hole.
void ScrollGridBase::Recycle() {
    const Node& content = *scrollRect->content;
    const float scrolled = axis_ == kVertical ? content.offsetMax().y : -content.offsetMin().x;
    const int first = std::max(0, static_cast<int>(scrolled / cellSize_[axis_]));
    for (size_t i = 0; i < cellList.size(); ++i) {
        ScrollItemBase& cell = *cellList[i];
        const int line = first + ((LineOf(cell) - first) % pooledLines_ + pooledLines_) % pooledLines_;
        if (line == LineOf(cell)) continue;
        // Must come first, as UpdateCell reads the line back from the cell.
        Place(cell, line, LaneOf(cell));
        UpdateCell(cell);
    }
}

int ScrollGridBase::AddCellListener(CellListener listener) {
    const int id = ++lastListenerId_;
    onCellUpdateList.emplace_back(id, std::move(listener));
    // Runs all listeners, not just the new one, for each visible cell.
    RefreshAllCells();
    return id;
}

void ScrollGridBase::RemoveCellListener(int id) {
    std::erase_if(onCellUpdateList, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace framework
