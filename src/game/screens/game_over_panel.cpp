/*
 * Shows the result each time the panel opens, banks the score and clears the game, then leaves the
 * player to go home or restart.
 */
#include "game/screens/game_over_panel.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"

namespace game {

void GameOverPanel::Init() {
    PanelBase::Init();
    home->OnClick(*GameManager::Instance(), &GameManager::ToStarPanel);
    restart->OnClick(*GameManager::Instance(), &GameManager::Restart);
}

void GameOverPanel::InitEvent() {
    OnShow = [this] { GameOver(); };
}

void GameOverPanel::GameOver() {
    GameDataManager& data = *GameDataManager::Instance();
    score->SetText(std::to_string(data.Score()));
    // The crown text is read after this call, so it shows the total as banking leaves it.
    data.BankScore();
    crown->SetText(std::to_string(data.Crown()));
    GameManager::Instance()->ClearAll();
}

}  // namespace game
