#include "game/play/cube_item.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"

namespace game {
namespace {

constexpr float kGhostAlpha = 12 / 31.f;
constexpr Color kHighlight = Color::Hex(0x00FFFF);
// A dark number on a pale block reads best, but on a darker one it needs this much contrast to read at a
// glance. Dark on the pale and light on the deep ones also tells neighbouring levels of like colours apart.
constexpr float kLeastDarkNumberContrast = 3.5f;

}  // namespace

void CubeItem::Show(Vec2 pos, int rankId) {
    if (rankId != 0) SetStatus(rankId);
    node().anchoredPosition = pos;
    node().SetActive(true);
}

void CubeItem::ShowHint(int rankId, Vec2 pos) {
    SetStatus(rankId);
    node().alpha = kGhostAlpha;
    Show(pos);
}

void CubeItem::SetStatus(int rankId) {
    Block::SetStatus(rankId);
    ColorChange(false);
    count->SetText(std::to_string(BlockValue(rankId)));
}

void CubeItem::ColorChange(bool isShow) {
    img->color = isShow ? kHighlight : GameDataManager::Instance()->viewConfig().ColorOf(Id());
    const bool dark = Color::Contrast(darkNumber, img->color) >= kLeastDarkNumberContrast;
    count->color = dark ? darkNumber : lightNumber;
    count->outlineColor = dark ? darkHalo : lightHalo;
}

Tween CubeItem::GetMergeTargetAnim(float animTime) {
    count->node().SetActive(false);
    return tween::Sequence(*this)
        .AppendCallback([this] { count->node().SetActive(true); })
        .Append(tween::PunchScale(node(), Vec2(0.1f), animTime, 1, 0).SetEase(Ease::OutQuart));
}

void CubeItem::SetPopAnim(const Tween& sq, float startTime, float animTime) {
    sq.Insert(startTime, tween::PunchScale(node(), Vec2(-0.4f), animTime, 9, 0.5f));
}

void CubeItem::OnTap(const engine::PointerEvent&) {
    GameManager::Instance()->GainItem(*this);
}

}  // namespace game
