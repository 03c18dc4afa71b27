/*
 * Places and plays the board's short effects: the streak slides its image inside a rotated node,
 * the particle effect tints and starts its systems, and the shake moves a whole node and puts it
 * back.
 */
#include "game/play/effects.h"

namespace game {

// Rows count downwards: a block in row 3 merging into row 2 gives 0, one from above gives 180,
// from the left -90 and from the right 90.
float AnimItem::GetRotation(Index target, Index move) {
    if (move.x == target.x) return move.y < target.y ? 180 : 0;
    if (move.y == target.y) return move.x < target.x ? -90 : 90;
    return 0;
}

void AnimItem::SetStatus(Color color, const Node& target, Index targetIndex, Index move) {
    node().SetActive(false);
    img->color = color;
    node().anchoredPosition = target.anchoredPosition;
    node().rotation = GetRotation(targetIndex, move);
}

void AnimItem::Play(int frequency) {
    // A reused streak may still have its last slide, which would pull against the new one. With
    // 0.18 seconds set, step 5 takes 0.18 / 1.5 = 0.12.
    slide_.Kill();
    node().SetActive(true);
    img->node().anchoredPosition = {0, -node().size().y};
    slide_ = tween::MoveY(img->node(), 0, slideSeconds / (1 + 0.1f * frequency)).SetEase(Ease::InQuad);
}

void AnimItem::Play3(Vec2 pos) {
    node().anchoredPosition = pos;
    node().SetActive(true);
}

EffItem& EffItem::SetStatus(Color color, Vec2 pos) {
    pss.front()->color = color;
    node().anchoredPosition = pos;
    return *this;
}

void EffItem::Play(Vec2 pos) {
    node().anchoredPosition = pos;
    Play();
}

void EffItem::Play() {
    node().SetActive(true);
    for (engine::Particles* particles : pss) particles->Play();
}

void BoxShake::ScreenShake() {
    tween::ShakePosition(node(), shakeValue, shakeTime).OnComplete([this] {
        node().anchoredPosition = _defPos;
    });
}

}  // namespace game
