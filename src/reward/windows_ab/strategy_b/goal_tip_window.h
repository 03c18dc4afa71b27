#pragma once

// Greets the player with what the next withdrawal still takes.

#include "reward/core/prelude.h"

namespace reward {

struct Red2GoalTipWindowCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    Text* desc = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, desc)
};

class Red2GoalTipWindow : public Window<Red2GoalTipWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
};

}  // namespace reward
