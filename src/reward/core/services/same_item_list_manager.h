#pragma once

// A long list over a scroll view. Only the rows in view, and one more, exist; the others wait in the
// ListPool. All rows have the first entry's length. They are placed from the content's corner, so the content
// carries no layout component, and a row's template gives its own size.
//
//     list_.InitData(*ctrl().scrollRect, false);
//     for (...) list_.AddListItem({"Prefabs/RecordRow", 170});
//     list_.InitList();

#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "reward/core/services/list_pool.h"

namespace reward {

class SameItemListManager : public engine::Object {
public:
    // Starts an empty list, also when it is called again. A vertical list that rewinds runs upwards.
    void InitData(engine::ScrollView& rect, bool rewind);
    void AddListItem(ListData data);
    void InitList();
    void RenderList();
    void RenderListData();
    void RemoveListItem(int index);

    // Gives back the rendered rows: all, or those outside the range.
    void ClearList() { ClearPartList(0, -1); }
    void ClearPartList(int startIndex, int overIndex);
    void ClearData() { listDatas.clear(); }
    // Scrolls back to the start.
    void ClearContent();

    // Scrolls the entry's row to the front; -1 is the last entry.
    void JumpOneColumn(int index);
    void CheckIsOutBounds();

    std::vector<std::shared_ptr<ListData>> listDatas;
    std::vector<Weak<IListItem>> listItems;
    int currFirstItemIndex = 0;
    float currListOffset = 0;
    int sameItemCount = 1;  // entries in a row
    float sameItemDis = 0;  // the gap between them

private:
    bool HasRows() const;
    int Count() const { return static_cast<int>(listDatas.size()); }
    float RowLength() const { return listDatas.front()->length; }
    int Axis() const { return isHorizontal ? 0 : 1; }
    int LastVisibleEntry() const;
    void SetFirstRow(int row);
    void PlaceRow(int index, float along, float across);

    Weak<engine::ScrollView> scrollRect;
    bool isHorizontal = false;
    bool isRewind = false;
};

}  // namespace reward
