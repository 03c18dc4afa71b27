#pragma once

// Where the player stands with a check-in tier, for the panel and the rows alike.

#include <string>

#include "reward/core/state/table_rows.h"

namespace reward {

bool IsTierReached(const NewCash1Template& tier);
// The call to withdraw a reached tier, or else what it still takes.
std::string TierConditionText(const NewCash1Template& tier);

}  // namespace reward
