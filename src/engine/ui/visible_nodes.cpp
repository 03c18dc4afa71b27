/*
 * Flattens the scene tree into a list of draw states, parents before children, and then sorts it
 * by canvas layer and order. Each node starts from a copy of its parent's state, so what it
 * changes reaches its descendants but not its siblings.
 */
#include "engine/ui/visible_nodes.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

namespace {

constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};

void ShowLook(DrawState& state) {
    if (state.node->look == Node::Look::Disabled) state.grey = true;
    if (state.node->look != Node::Look::Pressed) return;
    state.tint = state.tint * kPressedTint;
    // The offset keeps the centre in place: a centre at 100 goes to 0.95 * 100 + 5 = 100.
    state.toScreen =
        state.toScreen * Affine{glm::mat2(kPressedScale), state.rect.center() * (1 - kPressedScale)};
}

// `outer` is null above the root canvases.
void Collect(Node& node, const DrawState* outer, Purpose purpose, std::vector<DrawState>& list) {
    const Canvas* canvas = node.canvas();
    if (!node.activeInHierarchy() || (canvas && !canvas->enabled())) return;
    // Above the root canvases nothing is listed; the walk only looks for canvases further down.
    if (!outer && !canvas) {
        for (const auto& child : node.children()) Collect(*child, nullptr, purpose, list);
        return;
    }

    DrawState state =
        outer ? *outer
              : DrawState{.clip = {Vec2(0), Rt().screenSize()}, .pixelsPerUnit = canvas->scaleFactor()};
    const Node::Placement placement = node.Place(state.rect);
    state.node = &node;
    state.rect = placement.rect;
    state.toScreen = state.toScreen * placement.toParent;
    state.pixelsPerUnit *= node.restScale;
    state.tint.a *= node.alpha;
    if (canvas) {
        // A nested canvas keeps the inherited sorting unless it overrides it.
        if (!outer || canvas->overrideSorting) state.sorting = {canvas->sortingLayer, canvas->sortingOrder};
        state.takesInput &= canvas->takesInput;
    }
    // Skipped for pointing, so a button's hit area doesn't shrink under the finger.
    if (purpose == Purpose::Drawing) ShowLook(state);
    list.push_back(state);

    if (node.children().empty()) return;
    // Narrowed after the node was listed, so a mask clips its descendants and not itself.
    if (const Mask* mask = node.Get<Mask>(); mask && mask->enabled()) {
        state.clip = state.clip.Intersect(state.toScreen.Bounds(state.rect));
    }
    for (const auto& child : node.children()) Collect(*child, &state, purpose, list);
}

}  // namespace

std::vector<DrawState> VisibleNodes(Purpose purpose) {
    std::vector<DrawState> list;
    Collect(Rt().scene().top(), nullptr, purpose, list);
    // It must be stable: equal sorting keeps tree order, which puts children and later siblings on
    // top.
    std::ranges::stable_sort(list, {}, &DrawState::sorting);
    return list;
}

}  // namespace engine
