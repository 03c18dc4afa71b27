#pragma once

namespace reward {

void RegisterStrategyA();

}  // namespace reward
