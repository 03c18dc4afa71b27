/*
 * Declares the check-in window and its row component. The window holds the template and the layout
 * that receives the clones, while each row binds its own widgets. Init has to come before a claim,
 * because the claim sends the id of the entry stored there.
 */
#pragma once

// The check-in: a day counts once the player has taken enough packets, and each row pays at a number of days.

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

class Red6DakaItem : public Component {
public:
    Text *desc = nullptr, *cashNum = nullptr, *progressValue = nullptr;
    Image* progressImg = nullptr;
    Node *ingObj = nullptr, *iconObj = nullptr, *canGetObj = nullptr, *finishObj = nullptr;
    Button* getRewardBtn = nullptr;
    BIND_FIELDS(Component, desc, cashNum, progressValue, progressImg, ingObj, iconObj, canGetObj, finishObj,
                getRewardBtn)

    void Init(const FClockInPageTemplate& row);

protected:
    // Bound here and not in Init, so that filling a row again leaves the press handler alone.
    void OnCreate() override { getRewardBtn->OnClick(*this, &Red6DakaItem::OnGetBtnClick); }

private:
    void Refresh();
    void RefreshState(ClockInState state);
    void OnGetBtnClick();

    FClockInPageTemplate clockInPageTemplate;
};

struct Red6DakaWindowCtrl : UICtrlBase {
    Red6DakaItem* rowTemplate = nullptr;
    Button* closeBtn = nullptr;
    Text *dayNum = nullptr, *progress = nullptr;
    Node* itemLayout = nullptr;
    BIND_FIELDS(UICtrlBase, rowTemplate, closeBtn, dayNum, progress, itemLayout)
};

class Red6DakaWindow : public Window<Red6DakaWindowCtrl> {
public:
    void OnLoadSuccess() override;

private:
    void InitItem();
};

}  // namespace reward
