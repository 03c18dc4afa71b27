#pragma once

#include <functional>
#include <optional>
#include <string>

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

// One amount on offer in the withdrawal window.
class Red2WithdrawItem : public Component {
public:
    using ClickAction = std::function<void(Red2WithdrawItem&)>;

    Text *tips = nullptr, *moneyNum = nullptr, *remainCount = nullptr;
    Image *cornBg = nullptr, *choseBg = nullptr, *remainCountTips = nullptr;
    Button* clickBtn = nullptr;
    Node* guideHand = nullptr;
    Sprite redTipsBg, purpleTipsBg;
    BIND_FIELDS(Component, tips, moneyNum, remainCount, cornBg, choseBg, remainCountTips, clickBtn, guideHand,
                redTipsBg, purpleTipsBg)

    // Shows the tier at this position of the cash page, not selected.
    void Init(int position, ClickAction clickAction);
    void Clear();
    void Refresh();
    void SetChoseState(bool chosen);
    // As if tapped. A tier that is gone for good doesn't answer.
    void ExecuteClickAction();

    std::string AmountDesc() const { return moneyNum->text(); }
    bool IsShowTimeDown() const { return isShowTimeDown; }
    bool isShowRemainCount() const;

    int id = 0;  // the position in the cash page
    std::optional<NewCash1Template> newCash1Template;
    std::string cashTips;  // why it can't be withdrawn now; empty when it can
    std::string timeDownStr;
    bool isBeChose = false;
    bool isShowGuide = false;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool IsWeekly() const;
    bool IsUsedUp() const;
    std::string CornerText() const;
    void ShowRemainCount();
    void RefreshTimeDown();

    ClickAction clickAction_;
    bool isShowTimeDown = false;  // the badge counts the days to the next week
};

}  // namespace reward
