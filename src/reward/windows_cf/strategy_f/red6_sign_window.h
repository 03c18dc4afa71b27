/*
 * Declares the sign-in window, its bound widgets and the item that draws one day. The window gives
 * an item its position in the list, and the item picks its signed or unsigned look from the
 * account.
 */
#pragma once

// The daily sign-in. Signing only offers a packet; the day counts once that packet is paid.

#include "reward/core/prelude.h"

namespace reward {

class Red6SignListItem : public Component {
public:
    Text* title = nullptr;
    Image *haveSignImg = nullptr, *bg = nullptr;
    Sprite noSignSprite, haveSignSprite;
    Color noSignOutline, haveSignOutline;
    BIND_FIELDS(Component, title, haveSignImg, bg, noSignSprite, haveSignSprite, noSignOutline,
                haveSignOutline)

    void Init(int position);
};

struct Red6SignWindowCtrl : UICtrlBase {
    // Holds the Red6SignListItem children; the order in which they are found sets their day
    // numbers, starting from day 1.
    Node* itemList = nullptr;
    Button *closeBtn = nullptr, *signBtn = nullptr;
    Text* signBtnText = nullptr;
    Sprite haveSignImg, noSignImg;
    BIND_FIELDS(UICtrlBase, itemList, closeBtn, signBtn, signBtnText, haveSignImg, noSignImg)
};

class Red6SignWindow : public Window<Red6SignWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;

private:
    void RefreshSignState();
    void OnSignBtnClick();
};

}  // namespace reward
