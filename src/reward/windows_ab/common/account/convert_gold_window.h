/*
 * Declares the gold conversion window, its controls and its request flag.
 */
#pragma once

#include "reward/core/prelude.h"

namespace reward {

struct Red2ConvertGoldWindowCtrl : UICtrlBase {
    Text *showDesc = nullptr, *showTips = nullptr;
    Button *convertBtn = nullptr, *closeBtn = nullptr;
    BIND_FIELDS(UICtrlBase, showDesc, showTips, convertBtn, closeBtn)
};

// Turns all the player's gold into money.
class Red2ConvertGoldWindow : public Window<Red2ConvertGoldWindowCtrl> {
public:
    void OnLoadSuccess() override;

private:
    void RefreshTexts();
    void Convert();

    // True from the sending of a request until it fails; success closes the window without
    // clearing it.
    bool isRequest = false;
};

}  // namespace reward
