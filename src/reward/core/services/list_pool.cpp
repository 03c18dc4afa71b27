/*
 * Reuses list rows by template path: a recycled row is hidden under the pool's node until a list
 * asks for the same path again.
 */
#include "reward/core/services/list_pool.h"

#include <algorithm>

namespace reward {

IListItem& ListPool::GetItemByType(const std::string& path) {
    // Rows destroyed with their window go first, because the search below dereferences what is
    // left.
    std::erase_if(listPool, [](const Row& row) { return !row.item; });
    auto free = std::find_if(listPool.rbegin(), listPool.rend(),
                             [&](const Row& row) { return row.item->isInPool && row.path == path; });
    IListItem& item = free == listPool.rend() ? CreateItem(path) : *free->item;
    item.isInPool = false;
    ShowHideObj(item.GetViewObject(), true);
    return item;
}

IListItem& ListPool::CreateItem(const std::string& path) {
    auto& item = engine::Instantiate<IListItem>(path, &PoolNode());
    listPool.push_back({path, item});
    ShowHideObj(item.GetViewObject(), false);
    return item;
}

void ListPool::RecycleItem(IListItem& item) {
    item.isInPool = true;
    ShowHideObj(item.GetViewObject(), false);
    // Taken out of the list's content, so that the row no longer dies with that window.
    item.GetViewObject().SetParent(&PoolNode());
}

Node& ListPool::PoolNode() {
    if (!pool) pool = Node::Create("Pool");
    return *pool;
}

}  // namespace reward
