/*
 * Declares the function that appends the advert showcases to a list.
 */
#pragma once

#include "app/showcase/showcase.h"

namespace app {

void AddAdvertShowcases(Showcases& all);

}  // namespace app
