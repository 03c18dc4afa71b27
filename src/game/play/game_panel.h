#pragma once

// The play screen. It owns the board model and acts its changes out.
//
// A shot or a prop starts a motion, whose end starts a merge chain, each step of which is one more motion.
// Only one runs at a time, with touch and props off; the first step without a merge saves and turns them back
// on. The model is ahead of the picture meanwhile, so whatever rebuilds the board calls Settle first.
//
// game_panel.cpp has aiming and shooting, game_panel_chain.cpp the chain, game_panel_props.cpp the props.

#include <vector>

#include "game/board/game_play_load_type.h"
#include "game/screens/base/ui_base.h"

namespace game {

class AnimItem;
class CubeItem;
class EffItem;
class ItemPool;
class PropItem;
class TouchItem;
class ViewManager;
struct GamePlayListener;

class GamePanel : public ui::PanelBase {
public:
    void Init() override;
    void InitListener(GamePlayListener& listener);
    bool PrepareToLeave(PanelStatus next) override;

    // A shot of the novice guide; `type` is the next ready level.
    void SimulateShoot(int routeId, bool isAnim, int type);
    // Runs the motion and the chain in progress to their end at once.
    void Settle();
    bool IsBusy() const { return motion_.IsActive(); }
    void ClearAll();
    // Rows 0 to `depth` remain.
    void ClearAll(int depth);

    // The touch zone and the props, except the undo.
    void SetClickStatus(bool isOn);
    void SetBackBtnStatus(bool isOn);
    bool canUndo() const { return _isBack; }
    void SetCubeClickStatus(bool isOn) { gplt.SetClickStatus(isOn); }

    void Select(CubeItem& item, bool show);
    void HideMarkers();
    void PopOne(CubeItem& item);
    void Change(CubeItem& item1, CubeItem& item2);
    // False when the save file no longer holds the snapshot.
    bool Back();

    int readyLevel() const;
    // Covers the seven rows; the cells are placed in its space.
    const Node& board() const { return *center; }
    Vec2 CellPosition(int x, int y) const;
    Vec2 CellOnScreen(int x, int y) const { return center->LocalToScreen()(CellPosition(x, y)); }

    void Bind(Binder& bind) override;

    GamePlayLoadType gplt;

private:
    using Blocks = std::vector<Block*>;

    void InitEvent() override;
    void OnLateFrame() override;
    void ShowBoard();
    void LoadGame(const GameLoadData& data);

    void OnPointDown(bool tackCube, Vec2 pos);
    void CubeDragMove(Vec2 pos);
    void OnPointUp(bool isShoot, int routeId);
    void OnShowHintCube(int routeId);
    void OnHideHintCube();
    CubeItem& Launch(int routeId);
    void ShootCube(int routeId);
    void Land(CubeItem& block);
    void UpdateShowCubes(int noviceGuide);
    Vec2 ReadyPosition() const;

    void MergeAnim(int frequency, const Blocks& items);
    void Merge(const MergeData& data);
    void ShowMerge(const MergeData& data, int frequency);
    void Sparkle(const CubeItem& target);
    void EndChain(int frequency);
    void CheckGameOver();
    void OfferRating();

    static CubeItem& ViewOf(Block* block);
    // Puts the blocks on their recorded cells at once.
    void UpdatePos(const Blocks& items);
    void Recycle(const Blocks& blocks);
    // Makes the timeline the running motion: it slides the blocks to their cells, then examines them.
    void SlideThenMerge(const Tween& timeline, const Blocks& blocks, float at, float seconds, int frequency);

    ItemPool* pool = nullptr;
    TouchItem* touchItem = nullptr;
    Node *showCube = nullptr, *center = nullptr, *bottom = nullptr;
    Node *streakLayer = nullptr, *effectLayer = nullptr;  // beneath and above the blocks
    std::vector<PropItem*> propButtons;
    float shootTime = 0.2f;
    EffItem* popEff = nullptr;
    std::vector<AnimItem*> anim3;  // the swap prop's markers

    ViewManager* _view = nullptr;
    GameDataManager* _data = nullptr;
    EffItem* _eff2 = nullptr;       // the landing effect
    CubeItem* _showItem = nullptr;  // the ghost
    CubeItem* _dragItem = nullptr;  // the ready block
    Vec2 _cubeSize{0};
    bool _prop = false;  // a prop was used since the last settled shot
    bool _isBack = false;
    bool _tackCube = false;  // the finger holds the ready block
    int _loadType = -1;      // the next ready level, when a load dictates it
    Tween motion_, readyReturn_;
    std::vector<AnimItem*> streaks_;
};

}  // namespace game
