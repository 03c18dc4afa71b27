#pragma once

// A node is a scene object: a rectangle in a tree, carrying components.
//
// The rectangle hangs between two anchors, given as fractions of the parent's rectangle. Its size is the span
// of the anchors plus sizeDelta, and its pivot lies at anchoredPosition from the anchors. y points up.
// There are three spaces:
//   local   canvas units, from the node's pivot
//   screen  pixels, from the lower left corner
//   world   from the middle of the screen, which is kWorldHeight units high; shared by all canvases

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
struct Element;

inline constexpr float kWorldHeight = 10;
Vec2 ScreenToWorld(Vec2 pixels);
Vec2 WorldToScreen(Vec2 world);

class Node final : public Object {
public:
    // The parent owns the new node; without one it is a root of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    // Dead at once, with its components and children; freed at the end of the frame.
    void Destroy();
    void DestroyChildren();

    std::string name;
    std::string tag;

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
    Vec2 scale{1};
    float rotation = 0;  // degrees, counter-clockwise

    float alpha = 1;         // multiplies the opacity of the node and its children
    bool touchable = false;  // the pointer hits this rectangle, and nothing beneath it
    // Pictures and texts are rasterised for this scale, so that animating `scale` makes no textures.
    float restScale = 1;
    // How a button shows its state on itself and its children, without disturbing their own values.
    enum class Look { Normal, Pressed, Disabled } look = Look::Normal;

    // Hierarchy. Later children are drawn above earlier ones.
    Node* parent() const;
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* Child(int index) const;  // null when out of range
    // Keeps the local values, so the node moves with its new parent.
    void SetParent(Node* parent);
    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsWithin(const Node& ancestor) const;
    // The nearest descendant of that name, or null.
    Node* Find(std::string_view wanted) const;
    std::string Path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Geometry.
    Vec2 size() const;
    void SetSize(Vec2 size);
    Rect rect() const;  // in local space
    // The corners' distances from the anchors.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(offsetMin(), max); }
    void Stretch();  // covers the parent
    // The pivot in the parent's local space.
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 worldPosition() const;
    void SetWorldPosition(Vec2 position);
    Affine LocalToScreen() const;
    Vec2 ScreenToLocal(Vec2 pixels) const { return LocalToScreen().Inverse()(pixels); }
    Rect ScreenRect() const { return LocalToScreen().Bounds(rect()); }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Canvas* canvas() const { return canvas_; }  // its own, if it has one

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // This node, then its ancestors.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    // This node and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> all;
        Visit(includeInactive, [&](const Node& node) {
            for (const auto& component : node.components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        auto all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // Calls visit for this node and its descendants, in hierarchy order. It must not change the tree.
    void Visit(bool includeInactive, const std::function<void(const Node&)>& visit) const;

    // The rectangle's size and its transform into the parent, given the parent's rectangle. A root canvas
    // covers the screen whatever its own values say.
    struct Placement {
        Rect rect;
        Affine toParent;
    };
    Placement Place(const Rect& parentRect) const;

private:
    friend class Canvas;
    friend class Component;
    friend class Scene;
    friend class TemplateBuilder;

    Node() = default;
    Rect ParentRect() const;
    bool IsRootCanvas() const;
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void Finish();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Canvas* canvas_ = nullptr;
    std::shared_ptr<const Element> source_;
    bool activeSelf_ = true, activeInHierarchy_ = false, ending_ = false;
};

}  // namespace engine
