#pragma once

// The rows of recycling lists, and the pool that all lists take them from.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "reward/core/prelude.h"

namespace reward {

// One entry of a list.
struct ListData {
    ListData(std::string loadPath, float length, float otherLength = 0)
        : length(length), loadPath(std::move(loadPath)), otherLength(otherLength) {}

    // The component on `listObj`, or on its descendant of the name `path`; looked up once for each `name`.
    template <class T>
    T* AddUIToDic(const std::string& name, const std::string& path) {
        if (!listObj) return nullptr;
        if (!UIDic.contains(name)) {
            const Node* owner = path.empty() ? listObj.get() : listObj->Find(path);
            UIDic[name] = owner ? owner->Get<T>() : nullptr;
        }
        return dynamic_cast<T*>(UIDic[name].get());
    }

    float length;          // along the scroll axis
    std::string loadPath;  // of the row's template
    int index = 0;
    float otherLength;  // across the scroll axis
    Weak<Node> listObj;
    std::map<std::string, Weak<Component>> UIDic;
};

// The component on the root of a row's template.
class IListItem : public Component {
public:
    Node& GetViewObject() const { return node(); }
    // Fills in the widgets from the record at listData->index.
    virtual void BlindUI() = 0;

    std::shared_ptr<ListData> listData;
    bool isInPool = true;
};

class ListPool : public framework::SimplenessSingle<ListPool> {
public:
    // The free row of that template made last, or a new one; now in use and active. Throws TemplateError.
    IListItem& GetItemByType(const std::string& path);
    IListItem& CreateItem(const std::string& path);
    void RecycleItem(IListItem& item);
    static void ShowHideObj(Node& object, bool active) { object.SetActive(active); }

private:
    struct Row {
        std::string path;
        Weak<IListItem> item;  // a row in use dies with its window
    };

    Node& PoolNode();

    std::vector<Row> listPool;
    Weak<Node> pool;
};

}  // namespace reward
