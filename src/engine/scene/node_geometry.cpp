/*
 * Converts between a node's anchored values and its place in local, screen and world space. Place
 * derives the rectangle and transform from the parent's rectangle; the other methods read its
 * result or solve for the values that give a wanted one. LocalToScreen chains these transforms up
 * to the root canvas, and nothing is cached.
 */
#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

Vec2 ScreenToWorld(Vec2 pixels) {
    const Vec2 screen = Rt().screenSize();
    // On a 1080 by 1920 screen the upper right corner becomes (2.8125, 5).
    return (pixels - screen * 0.5f) * (kWorldHeight / screen.y);
}

Vec2 WorldToScreen(Vec2 world) {
    const Vec2 screen = Rt().screenSize();
    return world * (screen.y / kWorldHeight) + screen * 0.5f;
}

bool Node::IsRootCanvas() const {
    return canvas_ && &canvas_->root() == canvas_;
}

Rect Node::ParentRect() const {
    return parent_ && !IsRootCanvas() ? parent_->rect() : Rect{};
}

Node::Placement Node::Place(const Rect& parentRect) const {
    if (IsRootCanvas()) {
        const Vec2 half = Rt().screenSize() * 0.5f;
        const float factor = canvas_->scaleFactor();
        return {{-half / factor, half / factor}, {glm::mat2(factor), half}};
    }
    // Along one axis, with a parent from -200 to 200, anchors 0.25 and 0.75, sizeDelta 20, pivot
    // 0.5 and anchoredPosition 10, span is 200, extent 220 and origin 10.
    const Vec2 span = (anchorMax - anchorMin) * parentRect.size();
    const Vec2 extent = span + sizeDelta;
    const Vec2 origin = parentRect.min + anchorMin * parentRect.size() + span * pivot + anchoredPosition;
    const float cos = rotation == 0 ? 1 : std::cos(glm::radians(rotation));
    const float sin = rotation == 0 ? 0 : std::sin(glm::radians(rotation));
    // glm takes the values column by column, so scale applies before rotation.
    const glm::mat2 linear(cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y);
    return {{-extent * pivot, extent * (1.f - pivot)}, {linear, origin}};
}

Rect Node::rect() const {
    // With equal anchors the span is zero whatever the parent's size, which saves the climb
    // through the ancestors.
    return Place(anchorMin == anchorMax ? Rect{} : ParentRect()).rect;
}

Vec2 Node::size() const {
    return rect().size();
}

void Node::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin) * ParentRect().size();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

void Node::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    SetOffsets(Vec2(0), Vec2(0));
}

Vec2 Node::localPosition() const {
    return Place(ParentRect()).toParent.offset;
}

void Node::SetLocalPosition(Vec2 position) {
    // With the offset at zero, localPosition returns the anchors' share alone.
    anchoredPosition = Vec2(0);
    anchoredPosition = position - localPosition();
}

Vec2 Node::worldPosition() const {
    return ScreenToWorld(LocalToScreen().offset);
}

void Node::SetWorldPosition(Vec2 position) {
    if (parent_) SetLocalPosition(parent_->ScreenToLocal(WorldToScreen(position)));
}

Affine Node::LocalToScreen() const {
    const Affine toParent = Place(ParentRect()).toParent;
    return parent_ && !IsRootCanvas() ? parent_->LocalToScreen() * toParent : toParent;
}

}  // namespace engine
