#pragma once

#include "game/screens/base/ui_base.h"

namespace game {

// The result screen. Showing it is what ends the game.
class GameOverPanel : public ui::PanelBase {
public:
    void Init() override;

    BIND_FIELDS(PanelBase, score, crown, home, restart)

private:
    void InitEvent() override;
    void GameOver();

    Text *score = nullptr, *crown = nullptr;
    Button *home = nullptr, *restart = nullptr;
};

}  // namespace game
