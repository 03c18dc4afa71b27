#pragma once

#include "app/showcase/showcase.h"

namespace app {

// The levels of each column, from the far end.
using BoardLevels = std::vector<std::vector<int>>;

// From the start screen: saves this board as the game in progress, past the guide, and presses play.
void PlayBoard(Driver& driver, const BoardLevels& columns, int readyLevel);

void AddGameShowcases(Showcases& all);

}  // namespace app
