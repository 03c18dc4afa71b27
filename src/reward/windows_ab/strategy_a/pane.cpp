#include "reward/windows_ab/strategy_a/pane.h"

namespace reward {

namespace {
constexpr float kShowSeconds = 0.5f, kHideSeconds = 0.2f;
constexpr float kShowFromScale = 0.5f, kHideToScale = 0.1f;
}  // namespace

void Pane::Bind(Binder& bind) {
    animated = &node();
    if (bind.Has("bind.animated")) bind("animated", animated);
    node().SetActive(false);
}

void Pane::Show() {
    open_ = true;
    node().SetActive(true);
    animation_.Kill();
    animated->scale = Vec2(kShowFromScale);
    animation_ = tween::Scale(*animated, 1, kShowSeconds).SetEase(Ease::OutBack);
}

void Pane::Hide(Action hidden) {
    if (!std::exchange(open_, false)) return;
    animation_.Kill();
    animated->scale = Vec2(1);
    animation_ = tween::Scale(*animated, kHideToScale, kHideSeconds)
                     .SetEase(Ease::InBack)
                     .OnComplete([this] { node().SetActive(false); })
                     .OnComplete(std::move(hidden));
}

void Pane::HideAtOnce() {
    open_ = false;
    animation_.Kill();
    node().SetActive(false);
}

}  // namespace reward
