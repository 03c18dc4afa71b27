/*
 * Builds two endless tween loops and turns a light a little on each frame. Both loops start
 * through NewTimeline, which keeps the running sequence in the base class, so that a new start or
 * OnDisable can end it.
 */
#include "game/play/prop_demos.h"

namespace game {
namespace {

constexpr float kLightDegreesPerFrame = -0.4f;
constexpr float kPauseSeconds = 1;
constexpr float kRaisedDegrees = -68, kStruckDegrees = -90;
constexpr Vec2 kUpperLeft{-36, 36}, kLowerRight{36, -36};
constexpr float kDemoSwapSeconds = 0.5f;

}  // namespace

void PropDemo::OnFrame() {
    light->rotation += kLightDegreesPerFrame;
}

Tween PropDemo::NewTimeline() {
    // Two live sequences would pull the same nodes about, so the old one ends before the new one
    // is stored.
    _sq.Kill();
    return _sq = tween::Sequence(*this);
}

void ShowPropAnimItem::ShowPopAnim() {
    rect1->rotation = kRaisedDegrees;
    rect2->SetActive(false);
    // The hammer lands at 0.2 s as the spark appears, the spark goes at 0.3 s, and the hammer is
    // back up at 0.7 s. With the pause, a round takes 1.7 s.
    NewTimeline()
        .Insert(0, tween::Rotate(*rect1, kStruckDegrees, 0.2f).SetEase(Ease::InBack))
        .InsertCallback(0.2f, [this] { rect2->SetActive(true); })
        .Insert(0.2f, tween::Rotate(*rect1, kRaisedDegrees, 0.5f))
        .InsertCallback(0.3f, [this] { rect2->SetActive(false); })
        .AppendInterval(kPauseSeconds)
        .SetLoops(Tween::kForever);
}

void ShowPropAnimItem2::ShowChangeAnim() {
    rect1->anchoredPosition = kUpperLeft;
    rect2->anchoredPosition = kLowerRight;
    // The second half undoes the first, so a restart after 3 s shows no jump. rect2 passes on top
    // on the way out, rect1 on the way back.
    NewTimeline()
        .AppendCallback([this] { rect2->SetAsLastSibling(); })
        .Append(tween::Move(*rect1, kLowerRight, kDemoSwapSeconds))
        .Join(tween::Move(*rect2, kUpperLeft, kDemoSwapSeconds))
        .AppendCallback([this] { rect1->SetAsLastSibling(); })
        .AppendInterval(kPauseSeconds)
        .Append(tween::Move(*rect1, kUpperLeft, kDemoSwapSeconds))
        .Join(tween::Move(*rect2, kLowerRight, kDemoSwapSeconds))
        .AppendInterval(kPauseSeconds)
        .SetLoops(Tween::kForever);
}

}  // namespace game
