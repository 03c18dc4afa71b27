/*
 * Scrolls the content by drag, wheel or code and lets it coast after a drag. A press or the start
 * of a drag records the pointer, each drag event passes the distance moved to Step, and the end of
 * the drag turns the latest steps into a velocity that OnLateFrame uses up. Positions are set
 * through MoveTo alone, which keeps them in range.
 */
#include "framework/scroll/scroll.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/ui/canvas.h"

namespace framework {

float Scroll::CaculateDeltaSize() const {
    return std::max(0.f, content->size().y - viewport->size().y);
}

float Scroll::ToUnits(float pixels) const {
    const auto* canvas = node().GetInParents<engine::Canvas>();
    return canvas ? pixels / canvas->scaleFactor() : pixels;
}

float Scroll::verticalNormalizedPosition() const {
    const float range = CaculateDeltaSize();
    // Content that fits has no range to divide by and reports 0. With a range of 400, y = 300
    // gives 0.25.
    return range == 0 ? 0 : 1 - content->localPosition().y / range;
}

void Scroll::SetVerticalNormalizedPosition(float value) {
    const float before = verticalNormalizedPosition();
    MoveTo((1 - value) * CaculateDeltaSize());
    if (verticalNormalizedPosition() != before) onValueChanged.BroadCastEvent();
}

void Scroll::MoveTo(float y) {
    // std::clamp needs an upper bound not below the lower; CaculateDeltaSize never returns less
    // than 0.
    content->SetLocalPosition({content->localPosition().x, std::clamp(y, 0.f, CaculateDeltaSize())});
}

void Scroll::Step(float step) {
    offsets.push_back(step);
    if (std::ssize(offsets) > offsetsAveraged) offsets.pop_front();
    MoveTo(content->localPosition().y + step);
    onValueChanged.BroadCastEvent();
}

void Scroll::OnPress(const engine::PointerEvent& event) {
    velocity = 0;
    offsets.clear();
    pointerY_ = event.position.y;
}

// A press that never moved has no end of drag, and the next drag must not measure from it.
void Scroll::OnRelease(const engine::PointerEvent&) {
    // After real movement pointerY_ stays, since OnEndDrag measures the last step from it.
    if (offsets.empty()) pointerY_.reset();
}

// A drag that starts on a button inside the content brings no press.
void Scroll::OnBeginDrag(const engine::PointerEvent& event) {
    if (!pointerY_) OnPress(event);
}

void Scroll::OnDrag(const engine::PointerEvent& event) {
    Step(ToUnits(event.position.y - pointerY_.value_or(event.position.y)));
    pointerY_ = event.position.y;
}

void Scroll::OnEndDrag(const engine::PointerEvent& event) {
    OnDrag(event);
    // Divides by the full window, so steps of 10, 10 and 0 give 20 / 4 = 5.
    velocity = std::accumulate(offsets.begin(), offsets.end(), 0.f) / std::max(offsetsAveraged, 1);
    offsets.clear();
    pointerY_.reset();
}

// Turning the wheel away from the player shows what lies above.
void Scroll::OnWheel(const engine::PointerEvent& event) {
    Step(-ToUnits(event.delta.y) * scrollSensitivity);
}

void Scroll::OnLateFrame() {
    const bool resized = viewportOld != viewport->rect() || contentOld != content->rect();
    if (!resized && velocity == 0) return;
    viewportOld = viewport->rect();
    contentOld = content->rect();
    // Truncating makes the speed reach exactly 0 in either direction: 10 becomes 8, then 6, and 1
    // becomes 0.
    velocity = std::trunc(velocity * (1 - decelration));
    MoveTo(content->localPosition().y + velocity);
    onValueChanged.BroadCastEvent();
}

}  // namespace framework
