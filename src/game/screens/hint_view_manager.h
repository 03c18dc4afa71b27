#pragma once

// The game's toast. A new one replaces a running one.

#include <string>

#include "framework/singletons/singletons.h"
#include "game/common.h"

namespace game {

// Only None and UpAndFadeOut add anything to the existence time.
enum class HintAnimType { None, Up, Down, FadeIn, FadeOut, UpAndFadeOut, DownAndFadeOut };

class HintViewManager : public framework::SimplenessMonoSingle<HintViewManager> {
public:
    void Show(const std::string& msg, HintAnimType type = HintAnimType::UpAndFadeOut, float existenceTime = 0,
              float animTime = 1.6f);
    void Hide();

    BIND_FIELDS(Component, animRect, hint, img, offset)

private:
    Node* animRect = nullptr;
    Text* hint = nullptr;
    Image* img = nullptr;
    float offset = 130;
    Tween _sq;
};

}  // namespace game
