/*
 * Refreshes the start screen whenever it shows: the sound switches are redrawn from their stored
 * state, and the cube takes the highest merge. Play goes straight to GameManager.
 */
#include "game/screens/start_panel.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/screens/hint_view_manager.h"

namespace game {

void StartPanel::Init() {
    PanelBase::Init();
    play->OnClick(*GameManager::Instance(), &GameManager::GamePlay);
    for (SoundButtonItem* item : soundButtons) item->Init();
}

void StartPanel::InitEvent() {
    OnShow = [this] { ShowContent(); };
    // The hint depends on viewConfig, which is read anew on each call.
    ShowCallBack = [] {
        if (GameDataManager::Instance()->viewConfig().isTourist)
            HintViewManager::Instance()->Show("游客登录");
    };
}

void StartPanel::ShowContent() {
    for (SoundButtonItem* item : soundButtons) item->Show();
    SetCubeData(GameDataManager::Instance()->MergeHighest());
}

}  // namespace game
