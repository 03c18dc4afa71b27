#pragma once

// Tells the player that the first check-in tier can be withdrawn, and leads there.

#include "reward/core/prelude.h"

namespace reward {

struct Red5CanCashTipsWindowCtrl : UICtrlBase {
    Button* closeBtn = nullptr;
    Text* money = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, money)
};

class Red5CanCashTipsWindow : public Window<Red5CanCashTipsWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
