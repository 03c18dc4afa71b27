/*
 * Leads the player between the screens and carries requests between the play screen, the counters
 * and the reward window. A picking prop starts in EnterPickProp, which locks the normal input and
 * opens the blocks; each tapped block then arrives in GainItem, which charges and acts once it has
 * enough of them. CloseProp ends the mode after success or cancelling. The undo prop needs no
 * picking and runs in a single call.
 */
#include "game/game_manager.h"

#include "game/data/game_data_manager.h"
#include "game/game_config_manager.h"
#include "game/play/game_panel.h"
#include "game/reward_host/red_auto_window_ctl.h"
#include "game/screens/login_panel.h"
#include "game/screens/view_manager.h"
#include "reward/core/core.h"

namespace game {
namespace {

// Rows count from 0, so this is the fourth of the seven.
constexpr int kLastRowKeptByRevive = 3;

}  // namespace

void GameManager::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, view, gameConfig, game, redWindow)
}

void GameManager::OnCreate() {
    gameConfig->Init();
    GameConfigManager::Instance().Init();
    Rt().SetTargetFrameRate(kFramesPerSecond);
}

void GameManager::OnFirstFrame() {
    // Comes before the screens are set up, because LoadGame and CubeShoot do nothing while the
    // callbacks are empty.
    game->InitListener(_gamePlayListener);
    view->Init();
    RedInit(false);
}

void GameManager::Login(bool isLogin) {
    gameConfig->Config().needLogin = isLogin;
    if (!isLogin) gameConfig->Config().login = true;
    view->ShowPanel(PanelStatus::Login);
}

void GameManager::ToLoading() {
    gameConfig->Config().login = true;
    dynamic_cast<LoginPanel&>(view->GetPanel(PanelStatus::Login)).ToLoading();
}

void GameManager::ToStarPanel() {
    view->ShowPanel(PanelStatus::Start);
}

void GameManager::GamePlay() {
    view->ShowPanel(PanelStatus::Game);
}

void GameManager::Restart() {
    // The end of a chain saves, which would take the new-game flag back.
    game->Settle();
    gameConfig->SetIsNewGamePlay(true);
    ClearAll();
    GamePlay();
}

void GameManager::GameOver() {
    if (gameConfig->IsNewGamePlay()) view->ShowPanel(PanelStatus::GameOver);
}

void GameManager::Revive() {
    game->ClearAll(kLastRowKeptByRevive);
    // A successful save also clears the new-game flag, and GameOver shows its panel only while
    // that flag is set.
    game->gplt.Save();
    GamePlay();
}

void GameManager::RedInit(bool isShowShow) const {
    redWindow->Init(isShowShow);
}

void GameManager::RedStart() const {
    redWindow->StartPanel();
}

void GameManager::RedGame() const {
    redWindow->GamePanel();
}

void GameManager::RedGamePass() {
    if (reward::settings()->isOpenRedEnvelope) reward::controller().SendGamePass(1, 1);
}

void GameManager::ClearAll() {
    game->ClearAll();
    gameConfig->SetScore(0);
}

void GameManager::LoadGame(const GameLoadData& data) {
    if (_gamePlayListener.OnGameLoad) _gamePlayListener.OnGameLoad(data);
}

void GameManager::CubeShoot(int routeId) {
    if (_gamePlayListener.OnCubeShoot) _gamePlayListener.OnCubeShoot(routeId);
}

void GameManager::SimulateShoot(int routeId, bool isAnim, int type) {
    game->SimulateShoot(routeId, isAnim, type);
}

void GameManager::SetClickStatus(bool isOn) {
    // Read before the button is switched off below; switching input on again restores the button
    // only if an undo was possible at this point.
    if (!isOn) couldUndo_ = game->canUndo();
    game->SetClickStatus(isOn);
    game->SetBackBtnStatus(isOn && couldUndo_);
}

bool GameManager::IsPicking() const {
    const PropType mode = gameConfig->playConfig().propType;
    return mode == PropType::PopOne || mode == PropType::Change;
}

void GameManager::EnterPickProp(PropType type) {
    gameConfig->playConfig().propType = type;
    // The general lock comes first, then the blocks alone are opened for picking.
    SetClickStatus(false);
    view->PropMask(type, true);
    game->SetCubeClickStatus(true);
}

// PopOne charges and acts on the first tap. Change marks the first block; a second tap on it
// unmarks it free of charge, while a tap on another block charges and swaps the two. The early
// returns skip CloseProp, so picking goes on.
void GameManager::GainItem(CubeItem& item) {
    if (!IsPicking()) return;
    _propGainItems.push_back(&item);
    // Refers to the block and not to the list entry, so it outlives the `clear` below.
    CubeItem& first = *_propGainItems.front();

    if (gameConfig->playConfig().propType == PropType::PopOne) {
        ChargeProp();
        game->PopOne(item);
    } else if (_propGainItems.size() == 1) {
        return game->Select(item, true);
    } else if (&first == &item) {
        _propGainItems.clear();
        return game->Select(item, false);
    } else {
        ChargeProp();
        game->Change(first, item);
    }
    CloseProp();
}

void GameManager::Back() {
    gameConfig->playConfig().propType = PropType::Back;
    SetClickStatus(false);
    // The price is taken only when the undo went through.
    if (game->Back()) ChargeProp();
}

void GameManager::CancelProp() {
    // The close button can still be pressed while the masks slide out.
    if (!IsPicking()) return;
    game->HideMarkers();
    SetClickStatus(true);
    CloseProp();
}

void GameManager::CloseProp() {
    // The list holds plain pointers; emptying it drops blocks that may be gone and lets the next
    // prop begin with a first tap.
    _propGainItems.clear();
    game->SetCubeClickStatus(false);
    view->PropMask(PropType::None, false);
    gameConfig->playConfig().propType = PropType::None;
}

void GameManager::ChargeProp() {
    view->ShowNumeric(NumericType::Gold, view->AddGold(-gameConfig->playConfig().propPrice));
}

}  // namespace game
