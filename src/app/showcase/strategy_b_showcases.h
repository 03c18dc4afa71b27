/*
 * Declares the function that appends the showcases of sample B.
 */
#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddStrategyBShowcases(Showcases& all);

}  // namespace app
