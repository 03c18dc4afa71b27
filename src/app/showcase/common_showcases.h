#pragma once

#include "app/showcase/showcase.h"

namespace app {

// The windows that every reward strategy uses.
void AddCommonShowcases(Showcases& all);

}  // namespace app
