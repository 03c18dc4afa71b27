/*
 * Fits the overlay's bands to the safe area and switches between the start set and the play set of
 * nodes.
 */
#include "game/reward_host/red_auto_window_ctl.h"

#include "game/data/game_data_manager.h"

namespace game {

void RedAutoWindowCtl::CommonFix() {
    const GameDataManager& data = *GameDataManager::Instance();
    top->SetOffsetMin({0, -data.TopOffset()});
    center->SetOffsets({0, data.BottomOffset()}, {0, -data.TopOffset()});
    bottom->SetOffsetMax({0, data.BottomOffset()});
}

void RedAutoWindowCtl::ShowFor(bool startScreen) {
    // The offsets are read again at each showing, before the nodes appear.
    CommonFix();
    startTop->SetActive(startScreen);
    center->SetActive(startScreen);
    gameTop->SetActive(!startScreen);
    bottom->SetActive(!startScreen);
    top->SetActive(true);
    node().SetActive(true);
}

}  // namespace game
