#pragma once

namespace reward {

// The windows and components that every strategy uses.
void RegisterCommonWindows();

}  // namespace reward
