#pragma once

// A row of the welfare window: a level, and the withdrawal that it unlocks.

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

class Red4FuLiItem : public Component {
public:
    Text *levelLimit = nullptr, *cashNum = nullptr;
    Button* cashBtn = nullptr;
    Image* RedPoint = nullptr;
    Sprite normalStateImg, haveCashStateImg;
    BIND_FIELDS(Component, levelLimit, cashBtn, cashNum, RedPoint, normalStateImg, haveCashStateImg)

    void Init(const DWelfareLevelTemplate& level, const NewCash1Template& tier);
    bool isHaveCash() const;
    bool canGetCash() const;

protected:
    void OnCreate() override { cashBtn->OnClick(*this, &Red4FuLiItem::OnCashClick); }

private:
    void OnCashClick();

    DWelfareLevelTemplate dWelfareLevelTemplate;
    int tierId_ = 0;
};

}  // namespace reward
