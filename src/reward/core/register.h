#pragma once

namespace reward {

// Lets templates use the core's components.
void RegisterRewardCore();

}  // namespace reward
