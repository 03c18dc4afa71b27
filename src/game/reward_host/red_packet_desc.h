#pragma once

namespace game {

// Words the reward layer's texts for this game, and declares that it supports strategy F only.
void InitRedPacketDesc();

}  // namespace game
