/*
 * Runs small effects from component callbacks: scale tweens that never end, a frame-rate text
 * averaged over an interval, and particles given a canvas of their own. Both sorting effects go
 * through SortApart, which finds or adds that canvas and overrides its sorting.
 */
#include "game/screens/behaviours.h"

#include <fmt/format.h>

namespace game {
namespace {

void SortApart(Node& node, int layer, int order) {
    Canvas& canvas = node.GetOrAdd<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingLayer = layer;
    canvas.sortingOrder = order;
}

}  // namespace

void ImageAnim::OnFirstFrame() {
    if (currAnimType != AnimType::HuXi) return;
    tween::Scale(node(), animValue, animDuration)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void ScaleTweener::OnEnable() {
    // OnDisable may stop a pulse halfway, and the next tween would take that scale as its low end.
    node().scale = Vec2(1);
    tween::Scale(node(), MaxScale, time).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void FpsDisplay::OnFrame() {
    ++frames;
    const double elapsed = Rt().clock().unscaledTime() - lastInterval;
    if (elapsed <= updateInterval) return;
    if (auto* text = node().Get<Text>())
        text->SetText(fmt::format("FPS：{}", static_cast<int>(frames / elapsed)));
    // This moves lastInterval to the time just read, so 45 frames in 0.75 s show as 60.
    lastInterval += elapsed;
    frames = 0;
}

void ParticleAutoSort::RefreshSort() {
    const Canvas* above = node().parent() ? node().parent()->GetInParents<Canvas>() : nullptr;
    if (above) SortApart(node(), above->sortingLayer, sortingOrder);
}

void GuideHandClickEffect::SetLayer(int id) {
    ++sortOrder;
    for (engine::Particles* particles : _particleSystems) SortApart(particles->node(), id, sortOrder);
}

}  // namespace game
