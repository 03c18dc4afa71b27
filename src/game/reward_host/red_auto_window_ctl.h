#pragma once

// The overlay that carries the reward layer's entries over the start and play screens, inside the safe area.
// Its template is "Prefabs/RedAutoWindowCtl".

#include "game/common.h"

namespace game {

class RedAutoWindowCtl : public Component {
public:
    void Init(bool isShowShow) { node().SetActive(isShowShow); }
    void StartPanel() { ShowFor(true); }
    void GamePanel() { ShowFor(false); }
    void CommonFix();

    Node* startTop = nullptr;  // only on the start screen
    Node* gameTop = nullptr;   // only on the play screen
    Node* top = nullptr;
    Node* center = nullptr;  // only on the start screen
    Node* bottom = nullptr;  // only on the play screen
    BIND_FIELDS(Component, startTop, gameTop, top, center, bottom)

private:
    void ShowFor(bool startScreen);
};

}  // namespace game
