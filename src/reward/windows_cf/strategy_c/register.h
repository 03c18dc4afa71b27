#pragma once

namespace reward {

void RegisterStrategyC();

}  // namespace reward
