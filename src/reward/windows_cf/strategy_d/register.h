#pragma once

namespace reward {

void RegisterStrategyD();

}  // namespace reward
