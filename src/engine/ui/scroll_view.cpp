/*
 * Moves content behind a viewport by drag, wheel, momentum or scrollbar. These ways all end in
 * MoveBy, which keeps the content within its limits. OnLayout then compares the content's bounds
 * with those last reported and, on a change, updates the scrollbar and the listeners. Positions
 * run from 0 at the left or bottom to 1 at the right or top.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/templates/binder.h"

namespace engine {

namespace {

constexpr float kSpeedLeftAfterASecond = 0.135f;
constexpr float kRestingUnitsPerSecond = 10;
constexpr float kUnitsPerNotch = 120;
constexpr float kSmallestHandleShare = 0.08f;

}  // namespace

void Scrollbar::Show(ScrollView& view, float position, float visibleShare) {
    view_ = view;
    // Long content still leaves a handle of 8% to grab, and content that fits hides it. A share of
    // 0.25 at position 1 puts the anchors at 0.75 and 1.
    const float share = std::clamp(visibleShare, kSmallestHandleShare, 1.f);
    handle_->SetActive(share < 1);
    handle_->anchorMin.y = position * (1 - share);
    handle_->anchorMax.y = handle_->anchorMin.y + share;
}

void Scrollbar::Bind(Binder& bind) {
    bind("handle", handle_);
    node().touchable = true;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // The handle can travel the bar's height less its own. On a bar of 500 pixels with a handle of
    // 100, dragging up by 40 adds 0.1. No travel means nothing to scroll and would divide by zero.
    const float travelPixels = node().ScreenRect().height() - handle_->ScreenRect().height();
    if (!view_ || travelPixels <= 0) return;
    view_->SetNormalizedPosition(view_->normalizedPosition() + Vec2(0, event.delta.y / travelPixels));
}

Rect ScrollView::ContentBounds() const {
    const Node::Placement placement = content->Place(viewport->rect());
    return placement.toParent.Bounds(placement.rect);
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect view = viewport->rect(), bounds = ContentBounds();
    const Vec2 range = bounds.size() - view.size(), hidden = view.min - bounds.min;
    // With a view from 0 to 100 and content from -50 to 250, 50 of the 200 spare units are hidden
    // below, which gives 0.25. Content that fits reports 0 across and 1 up, its resting place at
    // the top left.
    return {range.x > 0 ? hidden.x / range.x : 0, range.y > 0 ? hidden.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect view = viewport->rect(), bounds = ContentBounds();
    // Stops the momentum, which would otherwise carry the content away from the position just set.
    velocity = Vec2(0);
    MoveBy(view.min - position * (bounds.size() - view.size()) - bounds.min);
}

// Content smaller than the view rests at its top left.
void ScrollView::MoveBy(Vec2 step) {
    const Rect view = viewport->rect(), bounds = ContentBounds();
    // For content smaller than the view, `least` exceeds `most`, and the order of min and max
    // decides which wins. A view from 0 to 100 and content from 0 to 60 give 40 and 0: x takes 0
    // and stays left, y takes 40 and goes to the top. A plain clamp can't handle crossed limits.
    const Vec2 least = view.max - bounds.max, most = view.min - bounds.min;
    const Vec2 allowed(std::min(std::max(step.x, least.x), most.x),
                       std::max(std::min(step.y, most.y), least.y));
    const Vec2 moved = allowed * Vec2(horizontal, vertical);
    // Rounding must not count as movement, or the listeners would run for ever.
    if (glm::length(moved) > 1e-2f) content->anchoredPosition += moved;
}

void ScrollView::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, viewport, content, horizontal, vertical)
    bind.Optional("scrollbar", verticalScrollbar);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!viewport || !content) return;
    // A delta is a distance, so just the linear part of the transform applies, without its offset.
    // At two pixels per unit, 20 pixels become 10 units.
    const Vec2 step = viewport->LocalToScreen().Inverse().linear * event.delta;
    draggedThisFrame_ += step;
    MoveBy(step);
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (!viewport || !content) return;
    velocity = Vec2(0);
    // A view that doesn't scroll vertically uses the wheel's vertical notches to move sideways.
    MoveBy((vertical ? Vec2(-event.delta.x, -event.delta.y) : Vec2(event.delta.y, 0)) * kUnitsPerNotch);
}

void ScrollView::OnLayout() {
    if (!viewport || !content) return;
    const float seconds = Rt().clock().unscaledDelta();
    if (dragging_) {
        // Averages with the previous velocity to smooth uneven frames. A frame of no length is
        // skipped, as it would divide by zero.
        if (seconds > 0) velocity = glm::mix(velocity, draggedThisFrame_ / seconds, 0.5f);
    } else {
        // Raising to the elapsed time makes the slowdown the same at any frame rate: 1000 units a
        // second become 135 after one second, in however many frames.
        velocity *= std::pow(kSpeedLeftAfterASecond, seconds);
        if (glm::length(velocity) < kRestingUnitsPerSecond) velocity = Vec2(0);
    }
    draggedThisFrame_ = Vec2(0);
    // Called even with a step of zero, because MoveBy also brings the content back within limits
    // after it or the viewport has changed size.
    MoveBy(dragging_ ? Vec2(0) : velocity * seconds);

    const Rect bounds = ContentBounds();
    // Comparing bounds catches a change of size as well as scrolling. The new bounds are stored
    // before the listeners run, and these get the position from after the move.
    if (bounds == std::exchange(reported_, bounds)) return;
    const Vec2 position = normalizedPosition();
    if (verticalScrollbar)
        verticalScrollbar->Show(*this, position.y, viewport->size().y / std::max(bounds.height(), 1.f));
    for (const auto& listener : std::vector(listeners_)) listener(position);
}

}  // namespace engine
