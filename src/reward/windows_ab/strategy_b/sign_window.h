/*
 * Declares the sign-in window, its two kinds of day cell and the main-screen entry. The strip is
 * filled from the account and can be drawn at any time, whereas the success panel is filled from a
 * sign-in reply. The entry and the window do not call each other's methods beyond opening: they
 * share the account and the guide event.
 */
#pragma once

// The seven-day sign-in. Opening the window signs the player in, and an advert doubles the day's amount.

#include "reward/core/net/pass_messages.h"
#include "reward/core/net/red2_messages.h"
#include "reward/core/prelude.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

// A day of the strip that is always in view.
class Red2SignTipItem : public Component {
public:
    Text *day = nullptr, *num = nullptr;
    Node *bg = nullptr, *rightIcon = nullptr;
    BIND_FIELDS(Component, day, num, bg, rightIcon)

    void Init(int dayNumber, const std::string& amount, bool isSigned);
};

// A day of the success panel.
class Red2SignListItem : public Component {
public:
    Text *dayText = nullptr, *moneyNum = nullptr;
    // Exactly one of the two is active, depending on whether the day is signed.
    Node *haveSignPlane = nullptr, *noSignPlane = nullptr;
    BIND_FIELDS(Component, dayText, moneyNum, haveSignPlane, noSignPlane)

    void SetData(int day, bool isSigned);
};

struct Red2SignWindowCtrl : UICtrlBase {
    // signListParent holds the cells of the success panel, signTipListParent those of the strip.
    Node *signListParent = nullptr, *signTipListParent = nullptr, *signSuccessPlane = nullptr;
    Node *multiBg = nullptr, *adRect = nullptr;
    Button *signSuccessCloseBtn = nullptr, *backBtn = nullptr, *doubleSignBtn = nullptr;
    Text *signProgressTips = nullptr, *signSuccessTips = nullptr;
    Text *signSevenTips = nullptr, *signRewardText = nullptr;
    BIND_FIELDS(UICtrlBase, signListParent, signTipListParent, signSuccessPlane, multiBg, adRect,
                signSuccessCloseBtn, backBtn, doubleSignBtn, signProgressTips, signSuccessTips, signSevenTips,
                signRewardText)
};

class Red2SignWindow : public Window<Red2SignWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void RefreshData() override;
    void OnClose() override;

private:
    void RefreshTipList();
    // Expects the account to be updated already, as it redraws the strip from there.
    void ReceiveSignMsg(const GCSignTrigger& reply);
    void DoubleByAdvert();
    void ReceiveDoubleSign(const GCDoubleReward& reply);
    void ShowReward(double yuan);

    AdvertClaim doubling_;
    // The day's amount before doubling, in yuan; 0 until the sign-in reply comes.
    double todayYuan_ = 0;
};

// The entry on the main screen.
class Red2SignPlane : public Component {
public:
    Button* mainBtn = nullptr;
    Node *allParent = nullptr, *guideHand = nullptr;
    BIND_FIELDS(Component, mainBtn, allParent, guideHand)

protected:
    void OnCreate() override;

private:
    void CheckShowState();
    void RefreshGuideHand();
    void RefreshGuideEvent(GuideType type);
};

}  // namespace reward
