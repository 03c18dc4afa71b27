/*
 * Builds, reorders and takes apart the tree of nodes, in which each parent owns its children and
 * the scene's top node owns the roots. Changes of activity go through RefreshActive, which updates
 * the flags and then lets the components catch up. Destruction goes through Finish, which runs the
 * last hooks and marks the subtree dead, and then Detach, whose result the scene keeps until the
 * frame ends.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
    if (!parent) parent = &Rt().scene().top();
    Node& node = *parent->children_.emplace_back(new Node);
    node.name = std::move(name);
    node.parent_ = parent;
    node.activeInHierarchy_ = parent->activeInHierarchy_;
    // Under a dead parent the new node is dead from the start, but the caller still gets a usable
    // reference.
    if (!parent->IsAlive()) node.Finish();
    return node;
}

void Node::Destroy() {
    if (ending_) return;
    Finish();
    Rt().scene().FreeAtEndOfFrame(Detach());
}

void Node::DestroyChildren() {
    // Destroy erases from children_, so the loop needs its own list. A child that a sibling's hook
    // has already destroyed is still allocated, and its second Destroy returns at once.
    std::vector<Node*> doomed;
    for (const auto& child : children_) doomed.push_back(child.get());
    for (Node* child : doomed) child->Destroy();
}

// Every hook runs while the whole subtree is still alive, so components can take leave of each other.
void Node::Finish() {
    ending_ = true;
    // Hooks may add components, so passes repeat until one finds nothing left to end. With three
    // components, one of which adds a fourth while ending, the second pass ends the fourth and the
    // third pass stops the loop.
    for (bool more = true; more;) {
        more = false;
        for (Component* component : GetAllInChildren<Component>(true)) {
            more |= !component->ending_;
            component->Finish();
        }
    }
    Visit(true, [](const Node& visited) {
        auto& node = const_cast<Node&>(visited);
        node.ending_ = true;
        node.activeInHierarchy_ = false;
        node.MarkDead();
        for (const auto& component : node.components_) component->MarkDead();
    });
}

// Needs a parent. The caller must store the result and set parent_ again, or the node is freed.
std::unique_ptr<Node> Node::Detach() {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

Node* Node::parent() const {
    return parent_ == &Rt().scene().top() ? nullptr : parent_;
}

Node* Node::Child(int index) const {
    return index >= 0 && index < childCount() ? children_[index].get() : nullptr;
}

void Node::SetParent(Node* parent) {
    if (!parent) parent = &Rt().scene().top();
    // Moving a node beneath itself would form a cycle cut off from the scene.
    if (ending_ || parent == parent_ || parent->IsWithin(*this)) return;
    if (!parent->IsAlive()) return Destroy();
    parent->children_.push_back(Detach());
    parent_ = parent;
    RefreshActive();
}

int Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node* parent = parent_;
    std::unique_ptr<Node> self = Detach();
    parent_ = parent;
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C.
    // SetAsLastSibling passes 3 here, which is clamped to 2.
    parent->children_.insert(parent->children_.begin() + std::clamp(index, 0, parent->childCount()),
                             std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::Find(std::string_view wanted) const {
    // Searches level by level, so a direct child wins over a deeper match. Inactive nodes are
    // found too; this node itself is not.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->children_) {
            if (child->name == wanted) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return parent() ? parent_->Path() + "/" + name : name;
}

void Node::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActive();
}

// All flags change before any hook runs, so that a hook sees the whole subtree in its new state.
void Node::RefreshActive() {
    if (!IsAlive() || !parent_) return;
    std::vector<Component*> affected;
    const auto propagate = [&](auto& self, Node& node) -> void {
        const bool active = node.activeSelf_ && node.parent_->activeInHierarchy_;
        // Where a node's flag stays the same, its descendants' flags do too, so the walk stops
        // there.
        if (active == std::exchange(node.activeInHierarchy_, active)) return;
        for (const auto& component : node.components_) affected.push_back(component.get());
        for (const auto& child : node.children_) self(self, *child);
    };
    propagate(propagate, *this);
    // A hook may destroy a component further down this list. It stays allocated until the frame
    // ends, and its Refresh runs no hooks.
    for (Component* component : affected) component->Refresh();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    if (auto* canvas = dynamic_cast<Canvas*>(&added)) canvas_ = canvas;
    if (IsAlive()) {
        added.Refresh();
    } else {
        Finish();
    }
    return added;
}

void Node::Visit(bool includeInactive, const std::function<void(const Node&)>& visit) const {
    if (!includeInactive && !activeInHierarchy_) return;
    visit(*this);
    for (const auto& child : children_) child->Visit(includeInactive, visit);
}

}  // namespace engine
