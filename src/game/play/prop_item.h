#pragma once

#include "game/data/game_config_data.h"

namespace game {

// A prop's button on the play screen.
class PropItem : public Component {
public:
    void Init(const GamePlayConfig& config);
    void SetClickStatus(bool isOn);

    void Bind(Binder& bind) override;

private:
    void PropClick();
    void Look();

    Button* btn = nullptr;
    Image* moduleSprite = nullptr;
    PropType propType = PropType::None;
    Text* gold = nullptr;
};

}  // namespace game
