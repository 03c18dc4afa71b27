#pragma once

#include <vector>

#include "game/common.h"

namespace game {

enum class ButtonType { Sound, Music, Shake };

// The switch for sound effects, music or vibration.
class SoundButtonItem : public Component {
public:
    void Init() { btn->OnClick(*this, &SoundButtonItem::ButtonClick); }
    void Show();

    void Bind(Binder& bind) override;

private:
    void ButtonClick();

    Button* btn = nullptr;
    std::vector<Node*> showItem;  // the looks for on and off
    ButtonType buttonType = ButtonType::Sound;
};

}  // namespace game
