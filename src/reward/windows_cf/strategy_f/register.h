#pragma once

namespace reward {

// Also registers the account and task windows, which other strategies open too.
void RegisterStrategyF();

}  // namespace reward
