#pragma once

#include "reward/core/prelude.h"

namespace reward {

// One amount of the withdrawal chooser: a multiple of the withdrawal limit.
class Red1GetCashChoseItem : public Component {
public:
    Text* numText = nullptr;
    Image* choseBg = nullptr;
    Image* cornBg = nullptr;
    Button* clickBtn = nullptr;
    BIND_FIELDS(Component, numText, choseBg, cornBg, clickBtn)

    void Init(int position, std::function<void(Red1GetCashChoseItem&)> onClick);
    void SetChoseState(bool chosen, int limit);
    void SetCashNum(int limit);

    int id = 0;
    int64_t cashNum = 0;
};

}  // namespace reward
