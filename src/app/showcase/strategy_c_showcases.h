/*
 * Declares the function that appends the showcases of sample C.
 */
#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddStrategyCShowcases(Showcases& all);

}  // namespace app
