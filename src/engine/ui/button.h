#pragma once

#include <vector>

#include "engine/ui/input.h"

namespace engine {

class Image;
class Text;

class Button : public PointerHandler {
public:
    // Adds a click action. It must not outlive what it captures: capture only what owns this button.
    void OnClick(Action action) { actions_.push_back(std::move(action)); }
    // Adds a method or a callable that is skipped once its owner is gone.
    template <class T, class F>
    void OnClick(T& owner, F fn) {
        OnClick(WhileAlive(owner, std::move(fn)));
    }
    void RemoveAllListeners() { actions_.clear(); }

    // A button that is not interactable looks grey, and still stops the pointer.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    Image* image() const;  // on its own node
    Text* label() const;   // the first text on or under its node

    void Bind(Binder& bind) override;
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnTap(const PointerEvent&) override;

protected:
    void OnDisable() override;

private:
    void ShowState(bool pressed);

    std::vector<Action> actions_;
    bool interactable_ = true;
    bool plain_ = false;  // no pressed or disabled look
};

// Shows its child "on" while it is on and its child "off", if it has one, otherwise.
class Toggle : public Button {
public:
    bool isOn() const { return isOn_; }
    void SetOn(bool on);
    void OnChanged(std::function<void(bool)> listener) { listeners_.push_back(std::move(listener)); }

    void Bind(Binder& bind) override;
    void OnTap(const PointerEvent& event) override;

private:
    void ShowValue();

    std::vector<std::function<void(bool)>> listeners_;
    bool isOn_ = false;
    std::string group_;  // of the toggles that share a group and a parent, one is on at a time
};

}  // namespace engine
