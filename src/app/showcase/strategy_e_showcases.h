/*
 * Declares the function that appends the showcases of sample E.
 */
#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddStrategyEShowcases(Showcases& all);

}  // namespace app
