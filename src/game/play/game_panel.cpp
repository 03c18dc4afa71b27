/*
 * Carries the ready block from touch to landing, and loads, clears and leaves the board. Touch
 * events reach the panel through the listeners set in InitListener; a release that shoots goes out
 * to the game manager, for which ShootCube is the shoot listener. Launch enters the block in the
 * model, the flight follows, and Land starts the merge chain. The next ready block is set up while
 * the shot is still flying, so the model and the picture agree again only once the chain ends.
 */
#include "game/play/game_panel.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/play/item_pool.h"
#include "game/play/prop_item.h"
#include "game/play/touch_item.h"
#include "game/screens/view_manager.h"

namespace game {
namespace {

// Index into propButtons, which is why Bind demands at least three buttons.
constexpr size_t kUndoButton = 2;
constexpr int kNoLoadType = -1;
constexpr int kFirstGuideLevel = 1;
constexpr Vec2 kHeldOffset{0, -50};
constexpr float kReturnSeconds = 0.2f;
constexpr float kGrowSeconds = 0.1f;

}  // namespace

void GamePanel::Bind(Binder& bind) {
    PanelBase::Bind(bind);
    ENGINE_EACH_FIELD(bind, pool, touchItem, showCube, center, bottom, streakLayer, effectLayer, propButtons,
                      shootTime, popEff, anim3)
    if (propButtons.size() <= kUndoButton || anim3.size() < 2) bind.Fail("too few prop buttons or markers");
}

// Turning the undo off comes last, as it calls into the model and a prop button, both set up just
// before.
void GamePanel::Init() {
    PanelBase::Init();
    _view = ViewManager::Instance();
    _data = GameDataManager::Instance();
    const ViewConfig& view = _data->viewConfig();
    _cubeSize = view.cubeItemSize;
    bottom->SetOffsetMax({0, view.BelowBoard()});
    center->parent()->SetOffsetMin({0, view.BelowBoard()});
    touchItem->Init(_cubeSize.x);
    gplt.Init(*_data, [](const GameLoadData& data) { GameManager::Instance()->LoadGame(data); });
    for (PropItem* prop : propButtons) prop->Init(_data->playConfig());
    SetBackBtnStatus(false);
}

void GamePanel::InitEvent() {
    OnShow = [this] { ShowBoard(); };
}

void GamePanel::InitListener(GamePlayListener& listener) {
    listener.OnGameLoad = std::bind_front(&GamePanel::LoadGame, this);
    listener.OnCubeShoot = std::bind_front(&GamePanel::ShootCube, this);
    touchItem->touchListener = {.OnPointDown = std::bind_front(&GamePanel::OnPointDown, this),
                                .OnPointUp = std::bind_front(&GamePanel::OnPointUp, this),
                                .OnDragCubeMove = std::bind_front(&GamePanel::CubeDragMove, this),
                                .OnShowHintCube = std::bind_front(&GamePanel::OnShowHintCube, this),
                                .OnHideHintCube = std::bind_front(&GamePanel::OnHideHintCube, this)};
}

void GamePanel::ShowBoard() {
    if (_eff2) _eff2->node().SetActive(false);
    _tackCube = false;

    // The guide's last step cannot be resumed, as its board was set up by script.
    if (_data->NoviceGuide() == kLastGuideStep) {
        _data->SetNoviceGuide(kGuideFinished);
        _data->SetIsNewPlayer(false);
    }
    const bool guided = _data->NoviceGuide() < kGuideFinished;
    if (guided) _view->ShowWindow(WindowType::NoviceGuide);
    if (guided || !_data->IsNewGamePlay()) ClearAll();
    if (_data->NoviceGuide() > 0) gplt.Load();
    // A save that was set aside took its score with it.
    _view->RefreshCounters();
    // This follows the load, because a level that LoadGame has recorded outranks the argument
    // given here.
    UpdateShowCubes(guided ? kFirstGuideLevel : GamePlayLoadType::kRandomType);
}

bool GamePanel::PrepareToLeave(PanelStatus next) {
    // The chain must finish first, or the overflow test would judge a board that a pending merge
    // may still relieve.
    Settle();
    // An overflowing board is not saved, so the revive offer has to decide first.
    if (gplt.CheckGameOver() && next != PanelStatus::GameOver) return false;
    GameManager::Instance()->CancelProp();
    ui::WindowBase& guide = _view->GetWindow(WindowType::NoviceGuide);
    if (guide.node().activeSelf()) guide.Hide();
    return true;
}

void GamePanel::LoadGame(const GameLoadData& data) {
    // The old blocks go back to the pool while the model can still list them; after RemoteAll
    // their views could not be reached from here.
    Recycle(gplt.Blocks());
    gplt.RemoteAll();
    for (const Index& cell : data.load) {
        gplt.Add(cell.x, pool->DeCube());
        gplt.SetType(cell);
    }
    UpdatePos(gplt.Blocks());
    _loadType = data.readyType;
    // Undo is offered after a load only if the data carries an earlier board in beginLoad.
    SetBackBtnStatus(!data.beginLoad.empty());
}

// Completing a motion runs its callback, which may store the chain's next motion in motion_. The
// running one is therefore moved out before the kill, and the loop goes on until a step leaves no
// new motion.
void GamePanel::Settle() {
    while (motion_.IsActive()) std::exchange(motion_, {}).Kill(true);
}

void GamePanel::ClearAll() {
    Settle();
    Recycle(gplt.Blocks());
    gplt.ClearAll();
    SetBackBtnStatus(false);
}

void GamePanel::ClearAll(int depth) {
    Settle();
    // With a depth of 2, the blocks from row 3 on are recycled. They are collected before the
    // model forgets them.
    Recycle(gplt.Blocks(depth + 1));
    gplt.ClearAll(depth);
    SetBackBtnStatus(false);
}

// The undo button is left out because it follows _isBack, which changes at other moments.
void GamePanel::SetClickStatus(bool isOn) {
    touchItem->SetClickStatus(isOn);
    for (size_t i = 0; i < propButtons.size(); ++i) {
        if (i != kUndoButton) propButtons[i]->SetClickStatus(isOn);
    }
}

// Turning the undo off also calls UpdateTempLoad(false), so a caller that wants
// UpdateTempLoad(true) has to make that call afterwards, as Launch does.
void GamePanel::SetBackBtnStatus(bool isOn) {
    _isBack = isOn;
    if (!isOn) gplt.UpdateTempLoad(false);
    propButtons[kUndoButton]->SetClickStatus(isOn);
}

void GamePanel::OnPointDown(bool tackCube, Vec2 pos) {
    _tackCube = tackCube;
    // A return slide still running would pull the block away from the finger.
    if (tackCube) readyReturn_.Kill();
    CubeDragMove(pos);
}

void GamePanel::CubeDragMove(Vec2 pos) {
    if (_tackCube) _dragItem->node().anchoredPosition = pos + kHeldOffset;
}

void GamePanel::OnPointUp(bool isShoot, int routeId) {
    const bool wasHeld = std::exchange(_tackCube, false);
    if (isShoot) {
        // The shot goes first: Launch reads the level from the ready block, which UpdateShowCubes
        // then replaces.
        GameManager::Instance()->CubeShoot(routeId);
        UpdateShowCubes(GamePlayLoadType::kRandomType);
    } else if (wasHeld) {
        // Only a block that was held has left its place, so any other release needs no slide back.
        readyReturn_ = tween::Move(_dragItem->node(), ReadyPosition(), kReturnSeconds);
    }
}

void GamePanel::OnShowHintCube(int routeId) {
    // Rows count from 0, so a column of three blocks shows the ghost in row 3, the first free one.
    _showItem->ShowHint(readyLevel(), CellPosition(routeId, gplt.GetRouteLength(routeId)));
}

void GamePanel::OnHideHintCube() {
    if (_showItem) _showItem->HideHint();
}

// Puts a block of the ready level into the model, and shows it at the foot of its column.
CubeItem& GamePanel::Launch(int routeId) {
    // The order matters. Settle ends the old chain, and that end turns touch on again, so touch
    // goes off after it. UpdateTempLoad(true) comes after the undo is turned off and before Add,
    // while the model is still without the new block.
    Settle();
    SetClickStatus(false);
    SetBackBtnStatus(false);
    CubeItem& block = pool->DeCube();
    block.SetStatus(readyLevel());
    block.Show(CellPosition(routeId, kRows - 1));
    gplt.UpdateTempLoad(true);
    gplt.Add(routeId, block);
    return block;
}

void GamePanel::ShootCube(int routeId) {
    CubeItem& block = Launch(routeId);
    // Add has already fixed the landing row, so the flight runs from the last row to index.y.
    motion_ = tween::Move(block.node(), CellPosition(routeId, block.index.y), shootTime);
    motion_.OnComplete([this, &block] { Land(block); });
}

// Both branches launch before UpdateShowCubes, so `type` affects the next block and not this one.
// Without animation the block is placed on its cell and lands within this call.
void GamePanel::SimulateShoot(int routeId, bool isAnim, int type) {
    if (isAnim) {
        ShootCube(routeId);
        return UpdateShowCubes(type);
    }
    CubeItem& block = Launch(routeId);
    UpdatePos({&block});
    UpdateShowCubes(type);
    Land(block);
}

void GamePanel::Land(CubeItem& block) {
    // One landing effect is taken on first use and kept, then replayed for each landing.
    if (!_eff2) _eff2 = &pool->DeEff2(effectLayer);
    _eff2->Play(block.node().anchoredPosition);
    MergeAnim(0, {&block});
}

void GamePanel::UpdateShowCubes(int noviceGuide) {
    // A level dictated by a load is used once; the reset hands the following choices back to
    // RandomType.
    const int level = _loadType != kNoLoadType ? _loadType : gplt.RandomType(noviceGuide);
    _loadType = kNoLoadType;
    if (!_showItem) _showItem = &pool->DeCube();
    if (!_dragItem) _dragItem = &pool->DeCube(&touchItem->node());
    _showItem->HideHint();

    Node& ready = _dragItem->node();
    // Ends a return slide or an earlier growth, which would otherwise go on changing the position
    // or scale set below.
    tween::KillAll(ready);
    _dragItem->Show(ReadyPosition(), level);
    ready.scale = Vec2(0);
    tween::Scale(ready, 1, kGrowSeconds);
}

// The ready block waits in the last row, and gives way to a block that overflows into its place.
void GamePanel::OnLateFrame() {
    if (_dragItem) _dragItem->node().alpha = gplt.At(kColumns / 2, kRows - 1) ? 0 : 1;
}

int GamePanel::readyLevel() const {
    return _dragItem ? _dragItem->Id() : 0;
}

// Converts to the space of CellPosition, whose origin is the middle of the board: with a height of
// 700, a y of 50 becomes -300.
Vec2 GamePanel::ReadyPosition() const {
    return showCube->anchoredPosition - Vec2(0, center->size().y / 2);
}

// The middle cell is the origin and y points up. With cells of 100 by 100, one column right of the
// middle and two rows above it gives (100, 200).
Vec2 GamePanel::CellPosition(int x, int y) const {
    return _cubeSize * Vec2(x - kColumns / 2, kRows / 2 - y);
}

// Every block in the model came from the pool.
CubeItem& GamePanel::ViewOf(Block* block) {
    return static_cast<CubeItem&>(*block);
}

void GamePanel::UpdatePos(const Blocks& items) {
    for (Block* block : items) ViewOf(block).Show(CellPosition(block->index.x, block->index.y));
}

void GamePanel::Recycle(const Blocks& blocks) {
    for (Block* block : blocks) {
        // Touch goes off before pooling, so that a block reused later does not start out tappable.
        block->SetClickStatus(false);
        pool->EnCube(ViewOf(block));
    }
}

}  // namespace game
