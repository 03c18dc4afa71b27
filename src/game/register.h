#pragma once

namespace game {

inline constexpr const char* kMainScene = "Scenes/Main";

// Makes the puzzle's components known to the templates. Call it before the scene is loaded.
void RegisterGame();

}  // namespace game
