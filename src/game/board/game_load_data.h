#pragma once

// The save file: the board, and the board before the last shot for the undo.

#include <filesystem>
#include <optional>
#include <vector>

#include "game/board/block.h"

namespace game {

struct GameLoadData {
    int readyType = 0;
    int beginType = 0;             // of the block shot last; -1 after an undo
    std::vector<Index> beginLoad;  // empty when no undo is available
    std::vector<Index> load;       // column by column, each from row 0

    JSON_FIELDS(readyType, beginType, beginLoad, load)
};

// A missing or empty file is an empty record. One that holds no playable board is set aside, and gives none.
std::optional<GameLoadData> ReadSave(const std::filesystem::path& file);
// False when the file could not be written; it then keeps its old content.
bool WriteSave(const GameLoadData& data, const std::filesystem::path& file);

}  // namespace game
