#pragma once

#include "app/showcase/showcase.h"

namespace app {

// The envelope panel and each of its panes.
void AddStrategyAShowcases(Showcases& all);

}  // namespace app
