#pragma once

// The bound WeChat profile, and the way to cancel the account.

#include "reward/core/prelude.h"

namespace reward {

struct Red3PlayerHeadInfoWindowCtrl : UICtrlBase {
    Button *closeBtn = nullptr, *logoutBtn = nullptr;
    Image* headIcon = nullptr;
    Text* playerName = nullptr;
    BIND_FIELDS(UICtrlBase, closeBtn, logoutBtn, headIcon, playerName)
};

class Red3PlayerHeadInfoWindow : public Window<Red3PlayerHeadInfoWindowCtrl> {
public:
    void OnLoadSuccess() override;

private:
    void RefreshUI();
};

}  // namespace reward
