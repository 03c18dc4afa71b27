#pragma once

// Layout groups place their node's active children, each frame, and leave their sizes alone.

#include "engine/scene/node.h"

namespace engine {

class LayoutGroup : public Component {
public:
    // For code that needs the positions before the end of the frame.
    virtual void Arrange() = 0;

protected:
    void OnEnable() override { Arrange(); }
    void OnLayout() override { Arrange(); }
};

// Lines of `columns` children, left to right and top to bottom.
class Grid : public LayoutGroup {
public:
    int columns = 3;
    Vec2 spacing{0};
    Vec2 align{0.5f};  // of the lines in the node; 0: left or bottom, 1: right or top
    float padding = 0;
    bool fit = false;  // the node takes the size of its lines, along each axis that it doesn't stretch on

    void Arrange() override;
    void Bind(Binder& bind) override;
};

struct Row : Grid {
    Row() { columns = 1 << 30; }
};

struct Column : Grid {
    Column() { columns = 1; }
};

// Keeps a node as wide as its text, so that a row can centre the text together with its neighbours.
class FitWidth : public LayoutGroup {
public:
    void Arrange() override;

protected:
    void OnLateFrame() override { Arrange(); }  // before the row around it
};

// Keeps a node as high as its wrapped text.
class FitHeight : public FitWidth {
public:
    void Arrange() override;
};

// Keeps a node, such as a dialog, as high as its children that hang from its top need, plus `padding` below
// the lowest. So when a row is hidden the dialog closes up around the rest.
class FitContent : public LayoutGroup {
public:
    float padding = 0;

    void Arrange() override;
    void Bind(Binder& bind) override;
};

// Evenly around a circle.
class Ring : public LayoutGroup {
public:
    float radius = 100;
    float startDegrees = 0;  // clockwise from the top
    bool turn = false;       // each child's top points outwards
    bool clockwise = true;

    void Arrange() override;
    void Bind(Binder& bind) override;
};

}  // namespace engine
