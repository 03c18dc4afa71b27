#pragma once

// Drawing and the pointer walk the same list, so what is seen on top is also what is hit.

#include <vector>

#include "engine/scene/node.h"

namespace engine {

// A node's place on the screen, and what it inherits from its ancestors.
struct DrawState {
    Node* node = nullptr;
    Rect rect;  // local
    Affine toScreen;
    Rect clip;                // in screen pixels
    float pixelsPerUnit = 1;  // at which to rasterise
    Color tint = kWhite;
    bool grey = false;
    bool takesInput = true;
    std::pair<int, int> sorting;  // layer and order
};

// The active nodes under enabled canvases, back to front. For drawing, a pressed button is a little smaller.
enum class Purpose { Drawing, Pointing };
std::vector<DrawState> VisibleNodes(Purpose purpose);

}  // namespace engine
