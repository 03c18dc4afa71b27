#include "desktop/adverts/placeholders.h"

#include <algorithm>
#include <cmath>

namespace desktop {

// The countdown's widgets are bound only when there is a countdown, so a template without one can
// lack them. ShowCountdown has the same guard, as the pointers are then null.
void AdPlaceholder::Bind(engine::Binder& bind) {
    ENGINE_EACH_FIELD(bind, closeBtn, countdownSeconds, closeAfterSeconds)
    if (countdownSeconds <= 0) return;
    ENGINE_EACH_FIELD(bind, countdown, progress, playing, finished)
}

void AdPlaceholder::OnCreate() {
    closeBtn->OnClick(*this, &AdPlaceholder::Close);
    ShowCountdown();
}

// An advert plays on while the game is paused.
void AdPlaceholder::OnFrame() {
    elapsedSeconds_ += engine::Rt().clock().unscaledDelta();
    ShowCountdown();
    if (closeAfterSeconds > 0 && elapsedSeconds_ >= closeAfterSeconds) Close();
}

void AdPlaceholder::ShowCountdown() {
    if (countdownSeconds <= 0) return;
    const float leftSeconds = std::max(countdownSeconds - elapsedSeconds_, 0.0f);
    // Rounded up, so 0 appears only at the end: 1.2 seconds into a countdown of 5, 3.8 are left,
    // the text is 4 and the bar is 0.24 full.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(leftSeconds))));
    progress->fillAmount = 1 - leftSeconds / countdownSeconds;
    playing->SetActive(leftSeconds > 0);
    finished->SetActive(leftSeconds <= 0);
}

// Gone first, so that the callback can ask for the next advert.
void AdPlaceholder::Close() {
    node().Destroy();
    // Moved into a local first, so the action outlives this call's use of it and a second Close
    // finds nothing to run.
    if (const engine::Action closed = std::exchange(onClosed, {})) closed();
}

void NativePlaceholder::Place(engine::Vec2 corner, engine::Vec2 size) {
    const float pixelsPerUnit = node().canvas()->scaleFactor();
    // Screen y grows downwards and anchored y upwards: at a scale factor of 2, the corner (100,
    // 50) becomes (50, -25).
    view->anchoredPosition = engine::Vec2(corner.x, -corner.y) / pixelsPerUnit;
    view->SetSize(size / pixelsPerUnit);
}

}  // namespace desktop
