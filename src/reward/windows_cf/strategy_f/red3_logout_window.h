#pragma once

// Cancels the account for good: once the server agrees, the device forgets the player and the game quits.

#include "reward/core/prelude.h"

namespace reward {

struct Red3LogoutWindowCtrl : UICtrlBase {
    Text *title = nullptr, *desc = nullptr, *xieyiText = nullptr;
    Toggle* agreeToggle = nullptr;
    Button *xieyiBtn = nullptr, *confirmBtn = nullptr, *cancelBtn = nullptr;
    BIND_FIELDS(UICtrlBase, title, desc, xieyiText, agreeToggle, xieyiBtn, confirmBtn, cancelBtn)
};

class Red3LogoutWindow : public Window<Red3LogoutWindowCtrl> {
public:
    void OnLoadSuccess() override;

private:
    void Confirm();
    void Unlock() { ctrl().confirmBtn->SetInteractable(true); }
};

}  // namespace reward
