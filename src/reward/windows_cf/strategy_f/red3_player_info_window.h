#pragma once

// Who the player is, with the ways to bind WeChat and to read the legal pages.

#include "reward/core/prelude.h"

namespace reward {

struct Red3PlayerInfoWindowCtrl : UICtrlBase {
    Text *playerNameText = nullptr, *playerIdText = nullptr;
    Image* playerIconImg = nullptr;
    Button *xieyiBtn = nullptr, *zhenceBtn = nullptr, *aboutUsBtn = nullptr;
    Button *loginBtn = nullptr, *closeBtn = nullptr, *headIconBtn = nullptr;
    BIND_FIELDS(UICtrlBase, playerNameText, playerIdText, playerIconImg, xieyiBtn, zhenceBtn, aboutUsBtn,
                loginBtn, closeBtn, headIconBtn)
};

class Red3PlayerInfoWindow : public Window<Red3PlayerInfoWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;

private:
    void RefreshUI();
};

}  // namespace reward
