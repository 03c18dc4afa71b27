/*
 * Finds the outermost canvas above a node and derives the pixel scale from the screen size and
 * that canvas's `match`, so a nested canvas's own `match` has no effect.
 */
#include "engine/ui/canvas.h"

#include "engine/runtime.h"
#include "engine/templates/binder.h"

namespace engine {

const Canvas& Canvas::root() const {
    const Canvas* outermost = this;
    for (const Node* above = &node(); above; above = above->parent_) {
        if (above->canvas()) outermost = above->canvas();
    }
    return *outermost;
}

float Canvas::scaleFactor() const {
    const Vec2 ratio = Rt().screenSize() / kReferenceSize;
    const std::optional<float> share = root().match;
    if (!share) return std::min(ratio.x, ratio.y);
    // Mixing logarithms lets opposite ratios cancel out: 2 across and 0.5 down with a share of 0.5
    // give exp2(0) = 1, where a plain mean would give 1.25.
    return std::exp2(glm::mix(std::log2(ratio.x), std::log2(ratio.y), *share));
}

void Canvas::Bind(Binder& bind) {
    bind("layer", sortingLayer);
    bind("order", sortingOrder);
    ENGINE_EACH_FIELD(bind, overrideSorting, takesInput, match)
}

}  // namespace engine
