#pragma once

namespace reward {

void RegisterStrategyE();

}  // namespace reward
