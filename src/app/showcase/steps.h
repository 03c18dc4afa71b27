#pragma once

// What showcases are made of.

#include "app/showcase/showcase.h"

namespace app {

// Presses each path once it has appeared and come to rest.
void PressInTurn(Driver& driver, const std::vector<std::string>& paths);
// Changes the account on the server and brings it to the device by a fresh log-in.
void LogInWith(Driver& driver, const std::string& accountPatch, double settleSeconds);

// For what is on show from the start.
inline void Stay(Driver&) {}
Step Open(std::string windowName);
// Runs `first`, then presses the paths in turn.
Step Press(Step first, std::vector<std::string> paths);

}  // namespace app
