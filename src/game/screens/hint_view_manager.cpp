/*
 * Plays a message as one tween sequence: a hold, then a rise with a fade or a plain wait, then
 * Hide. Show calls Hide first, which stops the old sequence and puts the node back at its start.
 */
#include "game/screens/hint_view_manager.h"

namespace game {
namespace {

constexpr float kBackdropAlpha = 154 / 255.f;

}  // namespace

void HintViewManager::Show(const std::string& msg, HintAnimType type, float existenceTime, float animTime) {
    Hide();
    hint->SetText(msg);
    // An earlier fade leaves both colours transparent, so they are set anew.
    img->color = engine::kBlack.WithAlpha(kBackdropAlpha);
    hint->color = engine::kWhite;
    animRect->SetActive(true);

    _sq = tween::Sequence(*this).AppendInterval(existenceTime);
    if (type == HintAnimType::UpAndFadeOut) {
        // All three start together once the hold is over; with the default times that is at once,
        // and the message is gone after 1.6 s.
        _sq.Insert(existenceTime, tween::MoveY(*animRect, offset, animTime))
            .Insert(existenceTime, tween::Fade(*img, 0, animTime))
            .Insert(existenceTime, tween::Fade(*hint, 0, animTime))
            .SetEase(Ease::InOutQuad);
    } else if (type == HintAnimType::None) {
        _sq.AppendInterval(animTime);
    }
    _sq.OnComplete([this] { Hide(); });
}

void HintViewManager::Hide() {
    _sq.Kill();
    animRect->SetActive(false);
    animRect->anchoredPosition = Vec2(0);
    hint->SetText("");
}

}  // namespace game
