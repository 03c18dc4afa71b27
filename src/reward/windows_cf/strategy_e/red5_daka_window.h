#pragma once

// Strategy E's check-in: a ladder of cash tiers, each withdrawn once when enough days are checked in.

#include <vector>

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

class Red5DaKaItem : public Component {
public:
    Text* title = nullptr;
    Text* tips = nullptr;
    Image* progress = nullptr;
    Text* cashNum = nullptr;
    Button* cashBtn = nullptr;
    Node* canCashPlane = nullptr;
    Node* haveCashPlane = nullptr;
    BIND_FIELDS(Component, title, tips, progress, cashNum, cashBtn, canCashPlane, haveCashPlane)

    // Hides the row when there is no such tier.
    void SetIndex(size_t index);
    void OnCashHandle();

protected:
    void OnCreate() override { cashBtn->OnClick(*this, &Red5DaKaItem::OnCashHandle); }

private:
    NewCash1Template currCashPage;
    bool canCash = false;
};

struct Red5DaKaWindowCtrl : UICtrlBase {
    Text* progressPlaneTitle = nullptr;
    Text* progressPlaneTips = nullptr;
    Button* closeBtn = nullptr;
    Node* listTrans = nullptr;
    Red5DaKaItem* dakaItemTemplate = nullptr;
    BIND_FIELDS(UICtrlBase, progressPlaneTitle, progressPlaneTips, closeBtn, listTrans, dakaItemTemplate)
};

class Red5DaKaWindow : public Window<Red5DaKaWindowCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;
    void InitList();

private:
    void CreateRows();

    std::vector<Red5DaKaItem*> _red5DaKaItems;
};

}  // namespace reward
