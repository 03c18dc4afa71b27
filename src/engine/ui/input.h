#pragma once

// One pointer, from the mouse or a finger, and the keyboard for text entry.
//
// The pointer hits the topmost touchable node. A press goes to the nearest live PointerHandler on that node
// or above it, which also gets the release wherever that happens.

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace engine {

class InputField;

struct PointerEvent {
    Vec2 position{0};     // in screen pixels
    Vec2 delta{0};        // since the last event; for the wheel, in notches
    Node* hit = nullptr;  // under the pointer now
};

class PointerHandler : public Component {
public:
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    // After a release over the handler that was pressed, unless another handler took the drag.
    virtual void OnTap(const PointerEvent&) {}
    virtual void OnEnter(const PointerEvent&) {}
    virtual void OnLeave(const PointerEvent&) {}

    // Drags and the wheel go to the nearest handler that takes them, so a list scrolls from its buttons too.
    virtual bool TakesDrags() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}
};

class Input {
public:
    enum class Key { Backspace, Enter };

    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Wheel(Vec2 notches);
    void Type(const std::string& text);
    void Compose(const std::string& unfinished);
    void PressKey(Key key);

    Node* HitTest(Vec2 position) const;
    Vec2 position() const { return position_; }
    bool isDown() const { return down_; }

    InputField* focusedField() const;
    void Focus(InputField* field);

private:
    PointerEvent EventAt(Vec2 position);
    void UpdateHover(const PointerEvent& event);

    Vec2 position_{-1}, pressedAt_{0};
    bool down_ = false, dragging_ = false;
    Weak<PointerHandler> pressed_, dragged_, hovered_;
    Weak<InputField> focused_;
};

}  // namespace engine
