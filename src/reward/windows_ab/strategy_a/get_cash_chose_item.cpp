#include "reward/windows_ab/strategy_a/get_cash_chose_item.h"

namespace reward {

void Red1GetCashChoseItem::Init(int position, std::function<void(Red1GetCashChoseItem&)> onClick) {
    constexpr int kDefaultLimitYuan = 100;
    id = position;
    cornBg->node().SetActive(id == 0);
    SetCashNum(kDefaultLimitYuan);
    clickBtn->RemoveAllListeners();
    clickBtn->OnClick(*this, [this, onClick] { onClick(*this); });
}

void Red1GetCashChoseItem::SetChoseState(bool chosen, int limit) {
    choseBg->SetEnabled(chosen);
    SetCashNum(limit);
}

void Red1GetCashChoseItem::SetCashNum(int limit) {
    constexpr int64_t kMultiples[] = {1, 2, 3, 5};
    if (id >= 0 && id < std::ssize(kMultiples)) cashNum = kMultiples[id] * limit;
    numText->SetText(FormatText("{0}元", cashNum));
}

}  // namespace reward
