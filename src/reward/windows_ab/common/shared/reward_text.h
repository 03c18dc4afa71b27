#pragma once

#include <string>

#include "reward/core/enums.h"

namespace reward {

// "1.50元".
std::string YuanText(double yuan);
// "120金币".
std::string GoldText(double gold);
// The one or the other, as a reply's bonus type says.
std::string RewardText(double amount, int bonusType);

// The key of the advert that doubles a reward: "DoubleRewardSign".
std::string DoubleRewardPosition(DoubleRewardType type);

}  // namespace reward
