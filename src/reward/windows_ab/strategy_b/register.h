#pragma once

namespace reward {

void RegisterStrategyB();

}  // namespace reward
