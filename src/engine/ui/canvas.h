#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace engine {

// Everything that is drawn or touched lies under a canvas. A root canvas, one with no canvas above it, covers
// the screen and sets the size of a unit. Root canvases, and nested ones that override sorting, are drawn by
// sorting layer, then by sorting order, then in hierarchy order.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false;
    bool takesInput = true;
    // 0 keeps the reference width, 1 the reference height. Without it, the whole reference size always fits.
    std::optional<float> match;

    const Canvas& root() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;

    void Bind(Binder& bind) override;
};

}  // namespace engine
