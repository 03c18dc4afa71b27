/*
 * Shows a long list with few row objects. Records sit in listDatas, while listItems holds the rows
 * now on screen, borrowed from ListPool. Call InitData first, then AddListItem for the records,
 * then InitList, which sizes the content and renders. Scrolling leads to CheckIsOutBounds, which
 * moves the first row and renders again: rows out of range go back to the pool, and missing ones
 * are placed.
 */
#include "reward/core/services/same_item_list_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace reward {

namespace {
constexpr float kJumpSettleSeconds = 0.02f;
}

void SameItemListManager::InitData(engine::ScrollView& rect, bool rewind) {
    // Subscribes once per scroll view; a repeated InitData on the same view would otherwise add a
    // second handler.
    if (scrollRect.get() != &rect)
        rect.OnValueChanged(WhileAlive(*this, [this](Vec2) { CheckIsOutBounds(); }));
    scrollRect = rect;
    isRewind = rewind;
    isHorizontal = rect.horizontal;

    Node& content = *rect.content;
    // A plain vertical list hangs from the top left corner; horizontal and rewound ones start from
    // the bottom left.
    content.pivot = content.anchorMin = content.anchorMax = Vec2(0, isHorizontal || isRewind ? 0 : 1);
    ClearList();
    ClearData();
}

void SameItemListManager::AddListItem(ListData data) {
    // The record's index is its position in listDatas, whatever the caller had set. ClearPartList
    // relies on that.
    data.index = Count();
    listDatas.push_back(std::make_shared<ListData>(std::move(data)));
}

void SameItemListManager::InitList() {
    if (!scrollRect) return;
    Vec2 size(0);
    if (HasRows()) {
        // Rounded up: 7 records, 3 to a row, need (7 + 2) / 3 = 3 rows.
        const int rows = (Count() + sameItemCount - 1) / sameItemCount;
        size[Axis()] = RowLength() * static_cast<float>(rows);
        // Keeps the place in the list, but steps back to the last row if the list has become
        // shorter.
        SetFirstRow(std::min(currFirstItemIndex / sameItemCount, rows - 1));
    }
    scrollRect->content->sizeDelta = size;
    RenderList();
}

void SameItemListManager::RenderList() {
    if (!HasRows() || currFirstItemIndex >= Count()) return ClearList();
    const int last = LastVisibleEntry();
    ClearPartList(currFirstItemIndex, last);

    float along = currListOffset;
    for (int i = currFirstItemIndex; i <= last; ++i) {
        const auto data = listDatas[i];
        const int column = (i - currFirstItemIndex) % sameItemCount;
        // A record already on screen keeps its row. They are matched by the shared record itself,
        // not by index, which changes on removal.
        if (std::ranges::none_of(listItems, [&](const auto& item) { return item->listData == data; }))
            PlaceRow(i, along, static_cast<float>(column) * (sameItemDis + data->otherLength));
        if (column == sameItemCount - 1) along += data->length;
    }
}

void SameItemListManager::RenderListData() {
    // Walks over a copy, since BlindUI is virtual and might change listItems.
    for (const auto& item : std::vector(listItems)) {
        if (item) item->BlindUI();
    }
}

void SameItemListManager::RemoveListItem(int index) {
    if (index < 0 || index >= Count()) return;
    // The rows from here on move up, so they are placed afresh.
    ClearPartList(0, index - 1);
    listDatas.erase(listDatas.begin() + index);
    // Renumbered before InitList renders, so that index and position agree again.
    for (int i = index; i < Count(); ++i) listDatas[i]->index = i;
    InitList();
}

// Keeps the rows from startIndex to overIndex, both included, and recycles the others. An empty
// range, such as 0 to -1, recycles them all.
void SameItemListManager::ClearPartList(int startIndex, int overIndex) {
    std::erase_if(listItems, [&](const Weak<IListItem>& item) {
        if (!item) return true;
        const int index = item->listData->index;
        // False for a row whose record has left the list, even if another record now has its
        // index.
        const bool isCurrent = index < Count() && listDatas[index] == item->listData;
        if (isCurrent && index >= startIndex && index <= overIndex) return false;
        ListPool::Instance().RecycleItem(*item);
        return true;
    });
}

void SameItemListManager::ClearContent() {
    currFirstItemIndex = 0;
    currListOffset = 0;
    if (scrollRect) scrollRect->content->anchoredPosition[Axis()] = 0;
}

void SameItemListManager::JumpOneColumn(int index) {
    if (!HasRows()) return;
    index = std::min(index, Count() - 1);
    // Negative indexes count from the end: among 10 records, -1 means 9, while -15 ends at 0.
    if (index < 0) index = std::max(0, index + Count());
    const int row = index / sameItemCount;
    const float distance = RowLength() * static_cast<float>(row);

    Vec2& position = scrollRect->content->anchoredPosition;
    position[Axis()] = isHorizontal == isRewind ? distance : -distance;
    // Checks the bounds once more after a short delay, even while game time is paused.
    tween::Delay(*this, kJumpSettleSeconds, [this] { CheckIsOutBounds(); }).IgnoreTimeScale();
    LogInfo(fmt::format("({:.1f}, {:.1f})", position.x, position.y));
}

void SameItemListManager::CheckIsOutBounds() {
    if (!HasRows()) return;
    const float position = scrollRect->content->anchoredPosition[Axis()];
    const float scrolled = isHorizontal || isRewind ? -position : position;
    // In a plain vertical list with rows of 100, a position of 250 gives row 2. Dragging beyond
    // the start gives a negative number, held at 0.
    const int row = std::max(0, static_cast<int>(std::floor(scrolled / RowLength())));
    // Nothing to do while the first row is the same. The division rounds down, so 7 records in
    // threes let row 1 be the first, but not the incomplete row 2.
    if (row >= Count() / sameItemCount || row * sameItemCount == currFirstItemIndex) return;
    SetFirstRow(row);
    RenderList();
}

// Guards the divisions by row length and column count, as well as access to the scroll view and
// the first record.
bool SameItemListManager::HasRows() const {
    return scrollRect && !listDatas.empty() && RowLength() > 0 && sameItemCount > 0;
}

int SameItemListManager::LastVisibleEntry() const {
    // One entry more than the viewport, because the first row may be partly scrolled out. A
    // viewport of 250 with entries and rows of 100 gives 350, rounded up to 4 rows.
    const float span = scrollRect->node().size()[Axis()] + listDatas[currFirstItemIndex]->length;
    const int rows = std::max(1, static_cast<int>(std::ceil(span / RowLength())));
    return std::min(Count() - 1, currFirstItemIndex + rows * sameItemCount);
}

void SameItemListManager::SetFirstRow(int row) {
    currFirstItemIndex = row * sameItemCount;
    // With rows and entries both 100 long, row 2 starts at 300 - 100 = 200.
    currListOffset = RowLength() * static_cast<float>(row + 1) - listDatas[currFirstItemIndex]->length;
}

void SameItemListManager::PlaceRow(int index, float along, float across) {
    IListItem& item = ListPool::Instance().GetItemByType(listDatas[index]->loadPath);
    // Has to be set before BlindUI, which reads the record through it.
    item.listData = listDatas[index];
    listItems.emplace_back(item);

    Node& content = *scrollRect->content;
    Node& row = item.GetViewObject();
    row.SetParent(&content);
    // Sharing the content's corner makes the offsets below count from where the list begins.
    row.pivot = row.anchorMin = row.anchorMax = content.pivot;
    // The vertical axis points up, so a list that hangs from the top needs negative offsets.
    row.anchoredPosition = isHorizontal ? Vec2(along, across) : Vec2(across, isRewind ? along : -along);
    row.name = std::to_string(index);
    item.BlindUI();
}

}  // namespace reward
