#pragma once

#include "reward/core/net/pass_messages.h"

namespace reward {

// Puts a multiplied reward into the account. The bars need no telling when a flight will refresh them.
void CreditDoubleReward(const GCDoubleReward& reply, bool tellBars);

}  // namespace reward
