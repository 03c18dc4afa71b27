#pragma once

// Two sign-in series, each signed once a day for a video: a ten-day streak that ends in a wheel and a
// withdrawal, and a seven-day list of red packets. The server keeps both; the window only shows the account.

#include <vector>

#include "reward/core/services/red_packet_model.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

class Red4Sign7ListItem : public Component {
public:
    Text *title = nullptr, *desc = nullptr, *dayOutline = nullptr;
    Image *icon = nullptr, *haveSignImg = nullptr, *bg = nullptr;
    Sprite currDaySprite;
    std::vector<Sprite> showRewardImg;  // by a row's icon number
    Color todayOutline, otherDayOutline;
    BIND_FIELDS(Component, title, desc, dayOutline, icon, haveSignImg, bg, currDaySprite, showRewardImg,
                todayOutline, otherDayOutline)

    // Hidden when the table has no such day.
    void Init(int index);
};

struct Red4SignWindowCtrl : UICtrlBase {
    Text *sign1Title = nullptr, *sign1Desc = nullptr, *sign1BtnText = nullptr;
    Text *sign2Title = nullptr, *sign2BtnText = nullptr;
    Button *sign1Btn = nullptr, *sign2Btn = nullptr, *closeBtn = nullptr;
    Node* sign2ListView = nullptr;
    Sprite noSignImg, haveSignImg;  // of a button that can still act, and of one that is done
    BIND_FIELDS(UICtrlBase, sign1Title, sign1Desc, sign1Btn, sign1BtnText, sign2Title, sign2ListView,
                sign2Btn, sign2BtnText, closeBtn, noSignImg, haveSignImg)
};

class Red4SignWindow : public Window<Red4SignWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void Refresh7DaySignPlane();
    void Refresh10DaySignPlane();

private:
    void OnTenDayClick();
    void OnSevenDayClick();

    std::vector<Red4Sign7ListItem*> _red4Sign7ListItems;
    AdvertClaim tenDaySign_, sevenDaySign_;
};

class Red4SignModel : public RedPacketModel {
public:
    static bool IsOpen();

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override { return IsOpen(); }
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;
};

}  // namespace reward
