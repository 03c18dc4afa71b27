#pragma once

#include "game/board/block.h"
#include "game/common.h"

namespace game {

// The view of one block: its level's colour, and the number 2^level.
class CubeItem : public engine::PointerHandler, public Block {
public:
    int Id() const { return index.type; }
    Color color() const { return img->color; }

    // Level 0 keeps the level that it has.
    void Show(Vec2 pos, int rankId = 0);
    // As the ghost that marks where a shot will land.
    void ShowHint(int rankId, Vec2 pos);
    void HideHint() { node().SetActive(false); }

    void SetStatus(int rankId) override;
    void SetClickStatus(bool isOn) override { node().touchable = isOn; }
    void ColorChange(bool isShow) override;

    // Hides the number until the returned punch plays.
    Tween GetMergeTargetAnim(float animTime);
    void SetPopAnim(const Tween& sq, float startTime, float animTime);

    void OnTap(const engine::PointerEvent&) override;
    BIND_FIELDS(PointerHandler, img, count, darkNumber, darkHalo, lightNumber, lightHalo)

protected:
    void OnCreate() override { SetStatus(Id()); }

private:
    Image* img = nullptr;
    Text* count = nullptr;
    // The number takes the dark ink wherever it reads well, and the light one on the darkest colours; each
    // ink has its own outline.
    Color darkNumber = engine::kBlack, darkHalo = engine::kWhite, lightNumber = engine::kWhite,
          lightHalo = engine::kBlack;
};

}  // namespace game
