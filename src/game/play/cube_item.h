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
    BIND_FIELDS(PointerHandler, img, count)

protected:
    void OnCreate() override { SetStatus(Id()); }

private:
    Image* img = nullptr;
    Text* count = nullptr;
};

}  // namespace game
