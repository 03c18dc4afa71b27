#pragma once

// Explains the spell of multiplied packets, and offers one to try.

#include "reward/core/prelude.h"

namespace reward {

struct Red6ADHelpWindowCtrl : UICtrlBase {
    Button *closeBtn = nullptr, *tryBtn = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, tryBtn)
};

class Red6ADHelpWindow : public Window<Red6ADHelpWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void TryBtnHandler();
};

}  // namespace reward
