#pragma once

#include "reward/core/prelude.h"

namespace reward {

struct Red3AutoWindowCtrl : UICtrlBase {
    Button* gamePassBtn = nullptr;
    BIND_FIELDS(UICtrlBase, gamePassBtn)
};

// Strategy C's main-screen overlay. The entries in its template look after themselves.
class Red3AutoWindow : public Window<Red3AutoWindowCtrl> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
