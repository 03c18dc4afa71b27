/*
 * Turns raw pointer and keyboard input into calls on handlers and on the focused field. Move,
 * Press and Release first make an event with EventAt, which stores the position and finds the node
 * hit. Press remembers who was pressed and who may drag, Move turns the press into a drag past a
 * threshold, and Release settles both. Handlers are held weakly because their hooks may destroy
 * nodes.
 */
#include "engine/ui/input.h"

#include <ranges>

#include "engine/gfx/display.h"
#include "engine/runtime.h"
#include "engine/ui/input_field.h"
#include "engine/ui/visible_nodes.h"

namespace engine {

namespace {

// A press that moves less than this share of the screen's height is not a drag.
constexpr float kDragThresholdShare = 0.008f;

// Climbs from the node towards the root and returns the first live match, so a button inside a
// list gets the press while the list can get the drag. Null when there is none.
PointerHandler* HandlerAbove(Node* node, bool forDrag) {
    for (; node; node = node->parent()) {
        for (const auto& component : node->components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && handler->IsLive() && (!forDrag || handler->TakesDrags())) return handler;
        }
    }
    return nullptr;
}

// Liveness is checked at the moment of the call, as an earlier hook for the same event may have
// destroyed or disabled the handler.
void Send(const Weak<PointerHandler>& handler, void (PointerHandler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    if (handler && handler->IsLive()) RunGuarded([&] { (handler.get()->*hook)(event); });
}

}  // namespace

Node* Input::HitTest(Vec2 position) const {
    const std::vector<DrawState> visible = VisibleNodes(Purpose::Pointing);
    // Goes backwards so that what is drawn last, on top, is hit first. The test against screen
    // bounds is followed by one in the node's own space, because a rotated rectangle doesn't fill
    // the corners of its bounds.
    for (const DrawState& state : visible | std::views::reverse) {
        if (state.node->touchable && state.takesInput && state.clip.Contains(position) &&
            state.toScreen.Bounds(state.rect).Contains(position) &&
            state.rect.Contains(state.toScreen.Inverse()(position))) {
            return state.node;
        }
    }
    return nullptr;
}

PointerEvent Input::EventAt(Vec2 position) {
    // Stores the new position while taking the difference, so this must run once per event: a
    // second call would report a delta of zero.
    const Vec2 delta = position - std::exchange(position_, position);
    return {position, delta, HitTest(position)};
}

void Input::UpdateHover(const PointerEvent& event) {
    PointerHandler* handler = HandlerAbove(event.hit, false);
    if (handler == hovered_.get()) return;
    // hovered_ already names the new handler when OnLeave runs.
    Send(std::exchange(hovered_, handler), &PointerHandler::OnLeave, event);
    Send(hovered_, &PointerHandler::OnEnter, event);
}

void Input::Move(Vec2 position) {
    const PointerEvent event = EventAt(position);
    UpdateHover(event);
    if (!down_ || !dragged_) return;
    if (!dragging_) {
        // Measured from where the press began, so slow movement adds up. On a screen 1000 pixels
        // high, a drag starts at 8 pixels.
        if (glm::distance(position, pressedAt_) < kDragThresholdShare * Rt().screenSize().y) return;
        dragging_ = true;
        // A list that takes the drag from its button releases the button now and clears pressed_,
        // so no tap follows. A handler that is both pressed and dragged keeps its press.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PointerHandler::OnRelease, event);
        Send(dragged_, &PointerHandler::OnBeginDrag, event);
    }
    Send(dragged_, &PointerHandler::OnDrag, event);
}

void Input::Press(Vec2 position) {
    // A second press without a release first ends the old one at its last position, so that its
    // handlers still get their release.
    if (down_) Release(position_);
    const PointerEvent event = EventAt(position);
    UpdateHover(event);
    down_ = true;
    pressedAt_ = position;
    pressed_ = HandlerAbove(event.hit, false);
    dragged_ = HandlerAbove(event.hit, true);
    // Must come before OnPress, in which an input field takes the focus for itself.
    Focus(nullptr);
    Send(pressed_, &PointerHandler::OnPress, event);
}

void Input::Release(Vec2 position) {
    if (!std::exchange(down_, false)) return;
    const PointerEvent event = EventAt(position);
    // The members are emptied before any hook runs, so a hook that starts new input finds no old
    // press. `tapped` is worked out early too, because OnRelease may change or destroy the nodes
    // under the pointer.
    const Weak<PointerHandler> pressed = std::exchange(pressed_, {}), dragged = std::exchange(dragged_, {});
    const bool tapped = HandlerAbove(event.hit, false) == pressed.get();
    Send(pressed, &PointerHandler::OnRelease, event);
    if (tapped) Send(pressed, &PointerHandler::OnTap, event);
    if (std::exchange(dragging_, false)) Send(dragged, &PointerHandler::OnEndDrag, event);
}

void Input::Wheel(Vec2 notches) {
    Node* hit = HitTest(position_);
    Send(HandlerAbove(hit, true), &PointerHandler::OnWheel, {position_, notches, hit});
}

void Input::Type(const std::string& text) {
    if (focused_) RunGuarded([&] { focused_->Insert(text); });
}

void Input::Compose(const std::string& unfinished) {
    if (focused_) focused_->Compose(unfinished);
}

void Input::PressKey(Key key) {
    if (key == Key::Enter) return Focus(nullptr);
    if (focused_) RunGuarded([&] { focused_->EraseLast(); });
}

InputField* Input::focusedField() const {
    return focused_.get();
}

void Input::Focus(InputField* field) {
    // Clears the unfinished text of the field that is losing the focus, so it has to come before
    // focused_ changes.
    Compose("");
    focused_ = field;
    Rt().display().SetTextEntry(field ? std::optional(field->node().ScreenRect()) : std::nullopt);
}

}  // namespace engine
