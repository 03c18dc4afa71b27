/*
 * Follows the panel status: hidden at login, without its centre in play, unchanged for None and
 * Size.
 */
#include "game/screens/background_panel.h"

namespace game {

void BackgroundPanel::SetStatus(PanelStatus status) {
    if (status == PanelStatus::None || status == PanelStatus::Size) return;
    if (fix.center) fix.center->SetActive(status != PanelStatus::Game);
    node().SetActive(status != PanelStatus::Login);
}

}  // namespace game
