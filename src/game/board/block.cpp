/*
 * Turns a cell and its level into one line of text.
 */
#include "game/board/block.h"

#include <fmt/format.h>

namespace game {

std::string Index::ToString() const {
    return fmt::format("(type-{}; x-{}; y-{})", type, x, y);
}

}  // namespace game
