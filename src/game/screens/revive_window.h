#pragma once

#include "game/screens/base/ui_base.h"

namespace game {

// After an overflow: for a few seconds, an advert can save the game.
class ReviveWindow : public ui::WindowBase {
public:
    void Init() override;

    BIND_FIELDS(WindowBase, look, gameOver, text, timerImage, waitTime)

private:
    void InitEvent() override;
    void ShowContent();
    void Look();
    void GiveUp();

    Button *look = nullptr, *gameOver = nullptr;
    Text* text = nullptr;
    Image* timerImage = nullptr;
    int waitTime = 5;
    Tween _sq;
};

}  // namespace game
