/*
 * Keeps the records and lets a pooled vertical grid ask for them cell by cell, so _list must be
 * updated before SetCellCount, which refills the cells at once.
 */
#include "framework/scroll/layout_scroll.h"

namespace framework {

void LayoutScroll::Show(Records list) {
    _list = std::move(list);
    Grid().SetCellCount(std::ssize(_list));
}

void LayoutScroll::AddList(const Records& more) {
    _list.insert(_list.end(), more.begin(), more.end());
    Grid().SetCellCount(std::ssize(_list));
}

ScrollGridVertical& LayoutScroll::Grid() {
    if (!_scrollGridVertical) {
        _scrollGridVertical = &node().Add<ScrollGridVertical>();
        _scrollGridVertical->tempCell = tempCell ? &tempCell->node() : nullptr;
        _scrollGridVertical->scrollbar = scrollbar;
        _scrollGridVertical->AddCellListener([this](ScrollItemBase& cell) { OnCellUpdate(cell); });
    }
    return *_scrollGridVertical;
}

void LayoutScroll::OnCellUpdate(ScrollItemBase& cell) {
    // Throws std::bad_cast if the row's component does not also implement IScrollItemData; at()
    // likewise throws for an id outside the list.
    auto& row = dynamic_cast<IScrollItemData&>(cell);
    row.ItfShow(*_list.at(row.ItfShowId()));
}

}  // namespace framework
