#pragma once

#include "engine/ui/input.h"

namespace engine {

class ScrollView;

// A vertical bar whose child "handle" shows, and drags, the position of a scroll view.
class Scrollbar : public PointerHandler {
public:
    void Show(ScrollView& view, float position, float visibleShare);

    void Bind(Binder& bind) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const PointerEvent& event) override;

private:
    Node* handle_ = nullptr;
    Weak<ScrollView> view_;
};

// Moves `content` inside `viewport` by dragging, flinging and the wheel, and keeps it within bounds.
class ScrollView : public PointerHandler {
public:
    Node* viewport = nullptr;
    Node* content = nullptr;  // a child of the viewport
    Scrollbar* verticalScrollbar = nullptr;
    bool horizontal = false, vertical = true;
    Vec2 velocity{0};  // units a second

    // 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // Runs at the end of each frame in which the content has moved or changed its size.
    void OnValueChanged(std::function<void(Vec2)> listener) { listeners_.push_back(std::move(listener)); }

    void Bind(Binder& bind) override;
    void OnPress(const PointerEvent&) override { velocity = Vec2(0); }
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override { dragging_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnCreate() override { node().touchable = true; }
    void OnDisable() override { dragging_ = false; }
    void OnLayout() override;

private:
    Rect ContentBounds() const;
    void MoveBy(Vec2 step);

    std::vector<std::function<void(Vec2)>> listeners_;
    bool dragging_ = false;
    Vec2 draggedThisFrame_{0};
    Rect reported_;
};

}  // namespace engine
