#pragma once

#include "game/play/cube_item.h"
#include "game/screens/base/ui_base.h"
#include "game/screens/sound_button_item.h"

namespace game {

class StartPanel : public ui::PanelBase {
public:
    void Init() override;
    void SetCubeData(int id) { cubeItem->SetStatus(id); }

    BIND_FIELDS(PanelBase, cubeItem, play, soundButtons, rank)

private:
    void InitEvent() override;
    void ShowContent();

    CubeItem* cubeItem = nullptr;  // shows the highest merge
    Button* play = nullptr;
    std::vector<SoundButtonItem*> soundButtons;
    Button* rank = nullptr;  // there is no leaderboard service behind it
};

}  // namespace game
