#pragma once

// The looping pictures that show what an armed prop does. They run until their node is deactivated.

#include "game/common.h"

namespace game {

class PropDemo : public Component {
public:
    BIND_FIELDS(Component, light, rect1, rect2)

protected:
    void OnFrame() override;
    void OnDisable() override { _sq.Kill(); }
    Tween NewTimeline();

    Node *light = nullptr, *rect1 = nullptr, *rect2 = nullptr;

private:
    Tween _sq;
};

// A hammer, rect1, strikes a spark, rect2.
class ShowPropAnimItem : public PropDemo {
public:
    void ShowPopAnim();
};

// Two blocks trade places.
class ShowPropAnimItem2 : public PropDemo {
public:
    void ShowChangeAnim();
};

}  // namespace game
