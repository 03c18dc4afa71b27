#pragma once

#include <memory>

#include "engine/templates/binder.h"
#include "framework/scroll/scroll_grid.h"

namespace framework {

// The base of the records that list rows show.
struct ItemDataBase {
    virtual ~ItemDataBase() = default;
};

// A row that LayoutScroll can fill.
class IScrollItemData {
public:
    virtual ~IScrollItemData() = default;
    virtual int ItfShowId() const = 0;
    virtual void ItfShow(const ItemDataBase& data) = 0;
};

// Shows a list of records in a vertical grid on its own node.
class LayoutScroll : public engine::Component {
public:
    using Records = std::vector<std::shared_ptr<const ItemDataBase>>;

    void Show(Records list);
    void AddList(const Records& more);

    BIND_FIELDS(Component, tempCell, scrollbar)

private:
    ScrollGridVertical& Grid();
    void OnCellUpdate(ScrollItemBase& cell);

    ScrollItemBase* tempCell = nullptr;
    engine::Scrollbar* scrollbar = nullptr;
    ScrollGridVertical* _scrollGridVertical = nullptr;
    Records _list;
};

}  // namespace framework
