#pragma once

// The conditions that several entries of strategy B appear under.

#include "reward/core/core.h"

namespace reward {

inline bool HasPassedALevel() {
    return account().totalPassCount != 0;
}

inline bool IsBelowEarningsCap() {
    return CGBase::GetPlayerTotalMoney() <
           static_cast<float>(RedPacketGlobalConfig::options().maxPlayerMoney);
}

}  // namespace reward
