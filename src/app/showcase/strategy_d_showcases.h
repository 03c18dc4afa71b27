/*
 * Declares the function that appends the showcases of sample D.
 */
#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddStrategyDShowcases(Showcases& all);

}  // namespace app
