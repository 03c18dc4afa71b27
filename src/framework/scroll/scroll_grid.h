#pragma once

// Long lists shown with a pool of cells, one line more than the viewport holds. A cell that scrolls out of
// sight is moved to the other end and refilled, so the number of objects depends on the viewport alone.
//
// A grid builds its scroll view, viewport and content under its own node at the first SetCellCount.

#include <functional>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace framework {

// Says which entry a pooled cell shows.
class ScrollItemBase : public engine::Component {
public:
    int x() const { return _x; }
    int y() const { return _y; }
    int index() const { return _index; }
    int objIndex() const { return _objIndex; }  // its creation number

    void UpdatePos(int x, int y, int index);
    void SetObjIndex(int objIndex) { _objIndex = objIndex; }

private:
    int _x = 0, _y = 0, _index = 0, _objIndex = 0;
};

using ScrollItem = ScrollItemBase;

class ScrollGridBase : public engine::Component {
public:
    using CellListener = std::function<void(ScrollItemBase&)>;

    void SetCellCount(int count);
    // The listener hears of each visible cell now, and whenever one gets new data. Returns the id that
    // removes it.
    int AddCellListener(CellListener listener);
    void RemoveCellListener(int id);
    void RefreshAllCells();

    const std::vector<ScrollItemBase*>& cells() const { return cellList; }
    engine::ScrollView* scrollView() const { return scrollRect; }

    void Bind(engine::Binder& bind) override;

    engine::Node* tempCell = nullptr;  // a node of a template
    engine::Scrollbar* scrollbar = nullptr;

protected:
    enum Axis { kHorizontal, kVertical };
    explicit ScrollGridBase(Axis axis) : axis_(axis) {}

private:
    bool Init();
    // A line is a row of a vertical grid, or a column of a horizontal one; a lane runs across the lines.
    int LineCount() const { return (cellCount + lanes_ - 1) / lanes_; }
    void CreateCells();
    void Place(ScrollItemBase& cell, int line, int lane);
    int LineOf(const ScrollItemBase& cell) const { return axis_ == kVertical ? cell.y() : cell.x(); }
    int LaneOf(const ScrollItemBase& cell) const { return axis_ == kVertical ? cell.x() : cell.y(); }
    void UpdateCell(ScrollItemBase& cell);
    void Recycle();

    const Axis axis_;
    int cellCount = 0;
    engine::Vec2 cellSize_{1};
    int lanes_ = 1, pooledLines_ = 1;
    engine::ScrollView* scrollRect = nullptr;
    std::vector<ScrollItemBase*> cellList;
    std::vector<std::pair<int, CellListener>> onCellUpdateList;
    int lastListenerId_ = 0;
};

// As many columns as fit its width.
struct ScrollGridVertical : ScrollGridBase {
    ScrollGridVertical() : ScrollGridBase(kVertical) {}
};

// As many rows as fit its height; the entries run row by row across the whole width.
struct ScrollGridHorizontal : ScrollGridBase {
    ScrollGridHorizontal() : ScrollGridBase(kHorizontal) {}
};

}  // namespace framework
