/*
 * Formats amounts with their unit and names the advert positions of doubled rewards.
 */
#include "reward/windows_ab/common/shared/reward_text.h"

#include <array>

#include "reward/core/prelude.h"
#include "reward/core/state/table_rows.h"

namespace reward {

std::string YuanText(double yuan) {
    return FixedNumber(yuan, 2) + "元";
}

std::string GoldText(double gold) {
    return FixedNumber(gold, 0) + "金币";
}

std::string RewardText(double amount, int bonusType) {
    return bonusType == kGoldBonusType ? GoldText(amount) : YuanText(amount);
}

std::string DoubleRewardPosition(DoubleRewardType type) {
    // The enumerator's value is the index here, so the order of the names must follow the enum.
    constexpr std::array kNames = {"None",       "Sign",         "GamePass",     "RedRain",
                                   "BubbleRed",  "AD",           "EveryDayTask", "Achieve",
                                   "MomentSign", "CountDownRed", "BubbleBox",    "TimeCount"};
    const auto index = static_cast<size_t>(type);
    // A value past the table, 12 or more, falls back to its number, as in "DoubleReward12"; a
    // negative one turns into a huge index and does the same.
    return "DoubleReward" + (index < kNames.size() ? kNames[index] : std::to_string(index));
}

}  // namespace reward
