#pragma once

// Stays open over the main screen and carries the entries of strategy D, which look after themselves.

#include "reward/core/prelude.h"

namespace reward {

struct Red4AutoWindowCtrl : UICtrlBase {
    Button* gamePassBtn = nullptr;  // for testers; players never see it
    BIND_FIELDS(UICtrlBase, gamePassBtn)
};

class Red4AutoWindow : public Window<Red4AutoWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
