/*
 * Carries out the swap, the pop and the undo. Swap and pop change the model at once, then join the
 * merge chain at step 0 through SlideThenMerge, whose end turns touch back on. The undo starts no
 * chain, so it restores touch and saves by itself.
 */
#include "game/play/game_panel.h"
#include "game/play/item_pool.h"

namespace game {
namespace {

constexpr float kSwapSeconds = 0.6f;
constexpr float kPopSeconds = 0.4f;
constexpr float kPopEffectSeconds = 0.4f;
constexpr float kCloseUpSeconds = 0.2f;

}  // namespace

void GamePanel::Select(CubeItem& item, bool show) {
    if (show) {
        anim3[0]->Play3(item.node().anchoredPosition);
    } else {
        anim3[0]->Hide3();
    }
}

void GamePanel::HideMarkers() {
    for (AnimItem* marker : anim3) marker->Hide3();
}

void GamePanel::Change(CubeItem& item1, CubeItem& item2) {
    _prop = true;
    anim3[0]->Play3(item1.node().anchoredPosition);
    anim3[1]->Play3(item2.node().anchoredPosition);
    gplt.Change2(item1, item2);
    // Drawn last, the two blocks pass over their neighbours while they cross.
    item1.node().SetAsLastSibling();
    item2.node().SetAsLastSibling();
    const Tween timeline = tween::Sequence(*this).OnComplete([this] { HideMarkers(); });
    SlideThenMerge(timeline, {&item1, &item2}, 0, kSwapSeconds, 0);
}

void GamePanel::PopOne(CubeItem& item) {
    _prop = true;
    // The block leaves the model now, but its view is recycled only after the pop, once its colour
    // and position have been read for the effect.
    gplt.Remove(item.index);
    item.SetClickStatus(false);

    const Tween timeline = tween::Sequence(*this);
    item.SetPopAnim(timeline, 0, kPopSeconds);
    timeline.InsertCallback(kPopSeconds, [this, &item] {
        popEff->SetStatus(item.color(), item.node().anchoredPosition).Play();
        tween::Delay(*this, kPopEffectSeconds, [this] { popEff->node().SetActive(false); });
        Recycle({&item});
    });
    SlideThenMerge(timeline, gplt.UpdatePos(), kPopSeconds, kCloseUpSeconds, 0);
}

bool GamePanel::Back() {
    const bool undone = gplt.Back();
    if (undone) {
        // With no chain to clear it, the flag lasts until the next shot settles, so that shot
        // offers no undo.
        _prop = true;
        UpdateShowCubes(GamePlayLoadType::kRandomType);
    }
    SetClickStatus(true);
    SetBackBtnStatus(false);
    gplt.Save();
    return undone;
}

}  // namespace game
