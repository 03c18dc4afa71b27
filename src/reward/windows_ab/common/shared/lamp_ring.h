#pragma once

#include <vector>

#include "reward/core/prelude.h"

namespace reward {

// Blinks the images under its node: the even ones and the odd ones take turns to be lit.
class LampRing : public Component {
public:
    Sprite haveLight, noLight;
    BIND_FIELDS(Component, haveLight, noLight)

    void ChangeLightSprite();

protected:
    void OnEnable() override { StartRoutine(Blink()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Blink();

    bool lightState = false;  // the even lamps are lit
};

}  // namespace reward
