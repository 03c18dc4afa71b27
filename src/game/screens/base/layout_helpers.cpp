/*
 * Keeps canvases, oversized nodes and floating rectangles in shape.
 */
#include "game/screens/base/layout_helpers.h"

#include <algorithm>

namespace game {

void CanvasScaleFix::OnFrame() {
    if (auto* canvas = node().Get<Canvas>()) canvas->match = ui::MatchFor(Rt().screenSize());
}

void ShrinkToFit::OnLayout() {
    const Vec2 room = node().parent()->size() / node().size();
    // A 400 by 400 node in a 300 by 500 parent gets 0.75, the smaller ratio; the cap of 1 prevents
    // enlarging.
    node().scale = Vec2(std::clamp(std::min(room.x, room.y), 0.1f, 1.f));
}

void FloatSize::AddList(Node& rt) {
    _list.emplace_back(rt);
    rt.SetParent(&node());
    rt.SetAsLastSibling();
}

}  // namespace game
