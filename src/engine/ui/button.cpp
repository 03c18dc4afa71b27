/*
 * Turns pointer events into a look for the node and calls to stored actions. Press, release,
 * disabling, binding and SetInteractable go through ShowState, which picks the look from the
 * current flags, so a flag has to change before that call. A toggle adds a value on top: an
 * interactable one updates it before Button::OnTap runs the click actions, which therefore see the
 * new state.
 */
#include "engine/ui/button.h"

#include "engine/templates/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState(false);
}

Image* Button::image() const {
    return node().Get<Image>();
}

Text* Button::label() const {
    return node().GetInChildren<Text>(true);
}

void Button::Bind(Binder& bind) {
    bind("interactable", interactable_);
    bind("plain", plain_);
    if (!bind.Has("touch")) node().touchable = true;
    ShowState(false);
}

void Button::OnPress(const PointerEvent&) {
    ShowState(true);
}

void Button::OnRelease(const PointerEvent&) {
    ShowState(false);
}

void Button::OnTap(const PointerEvent&) {
    if (!interactable_) return;
    // Loops over a copy because an action may add or clear actions. IsAlive is asked again before
    // each one, since the action before may have destroyed this button.
    for (const Action& action : std::vector(actions_)) {
        if (action && IsAlive()) action();
    }
}

void Button::OnDisable() {
    ShowState(false);
}

void Button::ShowState(bool pressed) {
    if (plain_) return;
    node().look = !interactable_ ? Node::Look::Disabled : pressed ? Node::Look::Pressed : Node::Look::Normal;
}

void Toggle::SetOn(bool on) {
    // The new value is stored before anyone is told, so a listener that sets the same value again
    // returns here. Switching others off passes false, which skips the group loop and ends the
    // recursion.
    if (on == std::exchange(isOn_, on)) return;
    ShowValue();
    if (on && !group_.empty() && node().parent()) {
        for (Toggle* other : node().parent()->GetAllInChildren<Toggle>(true)) {
            if (other != this && other->group_ == group_) other->SetOn(false);
        }
    }
    for (const auto& listener : std::vector(listeners_)) listener(on);
}

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind("isOn", isOn_);
    bind("group", group_);
    ShowValue();
}

void Toggle::OnTap(const PointerEvent& event) {
    // In a group, tapping the toggle that is already on asks for true again, so it stays on;
    // without a group the tap flips it.
    if (interactable()) SetOn(!isOn_ || !group_.empty());
    Button::OnTap(event);
}

void Toggle::ShowValue() {
    if (Node* on = node().Find("on")) on->SetActive(isOn_);
    if (Node* off = node().Find("off")) off->SetActive(!isOn_);
}

}  // namespace engine
