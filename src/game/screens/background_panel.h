#pragma once

#include "game/screens/base/ui_base.h"

namespace game {

// Behind every panel. It is never the current one, and follows the status instead.
class BackgroundPanel : public ui::PanelBase {
public:
    void SetStatus(PanelStatus status);
};

}  // namespace game
