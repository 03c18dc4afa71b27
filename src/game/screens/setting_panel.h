/*
 * Holds the pause screen's bound buttons and sound switches; the switches are a vector, so their
 * number comes from the bound data.
 */
#pragma once

#include "game/screens/base/ui_base.h"
#include "game/screens/sound_button_item.h"

namespace game {

// The pause screen.
class SettingPanel : public ui::PanelBase {
public:
    void Init() override;

    BIND_FIELDS(PanelBase, continueBtn, reStartBtn, homeBtn, soundBtn)

private:
    void InitEvent() override;

    Button *continueBtn = nullptr, *reStartBtn = nullptr, *homeBtn = nullptr;
    std::vector<SoundButtonItem*> soundBtn;
};

}  // namespace game
