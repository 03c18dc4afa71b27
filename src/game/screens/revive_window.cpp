/*
 * Counts down while the window is shown: the timer running out and the give-up button both end the
 * game through GiveUp, while the advert's callback, set up in Look, revives it.
 */
#include "game/screens/revive_window.h"

#include "game/data/game_data_manager.h"
#include "game/game_manager.h"
#include "game/local_ad_manager.h"

namespace game {

void ReviveWindow::Init() {
    WindowBase::Init();
    look->OnClick(*this, &ReviveWindow::Look);
    gameOver->OnClick(*this, &ReviveWindow::GiveUp);
}

void ReviveWindow::InitEvent() {
    OnShow = [this] { ShowContent(); };
    // A sequence left running would call GiveUp after the window had closed.
    OnHide = [this] { _sq.Kill(); };
}

void ReviveWindow::ShowContent() {
    _sq.Kill();
    // The save file still holds the board before the fatal shot; quitting now must not bring it back.
    GameDataManager::Instance()->SetIsNewGamePlay(true);
    text->SetText(std::to_string(waitTime));
    timerImage->fillAmount = 1;

    _sq = tween::Sequence(*this).Append(tween::Fill(*timerImage, 0, waitTime));
    // With waitTime 5, the callbacks at seconds 0 to 4 write 4 down to 0.
    for (int second = 0; second < waitTime; ++second) {
        _sq.InsertCallback(second, [this, second] { text->SetText(std::to_string(waitTime - 1 - second)); });
    }
    _sq.OnComplete([this] { GiveUp(); });
}

void ReviveWindow::Look() {
    const Action revive = WhileAlive(*this, [this] {
        GameManager::Instance()->Revive();
        Hide();
    });
    // The countdown stops only if the call returns true; otherwise it runs on to GiveUp.
    if (LocalAdManager::Instance()->ShowRewardVideo("Revive", revive, true)) _sq.Kill();
}

void ReviveWindow::GiveUp() {
    Hide();
    GameManager::Instance()->GameOver();
}

}  // namespace game
