/*
 * Sends the pause buttons straight to GameManager. The sound switches get their click handlers in
 * Init, and are redrawn on each show because the start screen can change them too.
 */
#include "game/screens/setting_panel.h"

#include "game/game_manager.h"

namespace game {

void SettingPanel::Init() {
    PanelBase::Init();
    GameManager& manager = *GameManager::Instance();
    continueBtn->OnClick(manager, &GameManager::Continue);
    reStartBtn->OnClick(manager, &GameManager::Restart);
    homeBtn->OnClick(manager, &GameManager::ToHome);
    for (SoundButtonItem* item : soundBtn) item->Init();
}

void SettingPanel::InitEvent() {
    OnShow = [this] {
        for (SoundButtonItem* item : soundBtn) item->Show();
    };
}

}  // namespace game
