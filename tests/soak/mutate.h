#pragma once

#include "engine/io/json.h"
#include "soak/soak_test.h"

namespace soak {

// Flipped bits, and stretches cut off, dropped, repeated or overwritten.
std::string MutateBytes(std::string bytes, Dice& dice);

// Changes a few values, at any depth and also in JSON that is held in a string: to extremes and to other
// types, and lists to empty, short and long ones. Most changes keep the type, to get past the reader.
engine::Json MutateJson(engine::Json json, Dice& dice);

// Mostly the structure, if the text is JSON; otherwise its bytes.
std::string Mutate(const std::string& text, Dice& dice);

}  // namespace soak
