#pragma once

#include "engine/scene/node.h"

namespace engine {

class Painter;
struct DrawState;

// A component that draws its node. A disabled one draws nothing.
class Graphic : public Component {
public:
    Color color = kWhite;

    void Bind(Binder& bind) override;
    // Runs for every graphic before any is drawn, so that pictures can be rasterised side by side.
    virtual void Prepare(const DrawState&) {}
    virtual void Draw(Painter& painter, const DrawState& state) = 0;
};

// Clips its node's children, for drawing and for the pointer, to the node's rectangle.
class Mask : public Component {};

}  // namespace engine
