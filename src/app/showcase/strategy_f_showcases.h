#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddStrategyFShowcases(Showcases& all);

// Brings up the entries that come and go, and the widest badges, as on a busy day.
void ShowEveryEntryOfF();

}  // namespace app
