/*
 * Starts an endless stroke of the hand on enable and kills it on disable.
 */
#include "reward/windows_ab/common/shared/guide_hand.h"

namespace reward {
namespace {

constexpr float kStrokeSeconds = 0.8f;

}  // namespace

void Red3GuideHand::OnEnable() {
    hand->SetActive(true);
    // The tween runs from wherever the hand stands, and a killed one leaves it midway.
    hand->SetLocalPosition(startPos->localPosition());
    anim = tween::MoveLocal(*hand, endPos->localPosition(), kStrokeSeconds)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Red3GuideHand::OnDisable() {
    hand->SetActive(false);
    anim.Kill();
}

}  // namespace reward
