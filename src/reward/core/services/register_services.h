#pragma once

namespace reward {

// Lets templates use the components of this folder.
void RegisterServiceComponents();

}  // namespace reward
