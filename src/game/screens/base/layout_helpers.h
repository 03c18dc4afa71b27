#pragma once

#include <vector>

#include "game/screens/base/ui_base.h"

namespace game {

// Scales a canvas that is no panel or window in the same way as those.
class CanvasScaleFix : public Component {
protected:
    void OnCreate() override { OnFrame(); }
    void OnFrame() override;
};

// Shrinks its node where the parent is too small for it, as on a squat or very narrow screen.
class ShrinkToFit : public Component {
protected:
    void OnEnable() override { OnLayout(); }
    void OnLayout() override;
};

// Gathers rectangles that are drawn on top of its other children.
class FloatSize : public Component {
public:
    void AddList(Node& rt);
    void RemoveList(Node& rt) { std::erase(_list, Weak<Node>(rt)); }

private:
    std::vector<Weak<Node>> _list;
};

}  // namespace game
