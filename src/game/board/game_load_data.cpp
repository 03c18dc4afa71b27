/*
 * Moves the game record between memory and its JSON file. Text that parses is still checked for
 * possible levels and boards before it is handed out.
 */
#include "game/board/game_load_data.h"

#include <array>

#include "engine/core/log.h"
#include "engine/io/files.h"

namespace game {
namespace {

bool IsLevel(int level) {
    return level >= 0 && level <= kMaxLevel;
}

bool IsPlayable(const std::vector<Index>& board) {
    std::array<int, kColumns> lengths{};
    for (const Index& cell : board) {
        if (cell.x < 0 || cell.x >= kColumns || !IsLevel(cell.type)) return false;
        // The counter is the next free row of the column: rows 0, 1 pass, but 0, 2 fails because 1
        // was due. Row 6, the last one, is refused too, since a block there ends the game.
        if (cell.y != lengths[cell.x]++ || cell.y >= kRows - 1) return false;
    }
    return true;
}

bool IsPlayable(const GameLoadData& data) {
    // The undo board has to pass as well, as Back puts it into play.
    return IsLevel(data.readyType) && (data.beginType == -1 || IsLevel(data.beginType)) &&
           IsPlayable(data.load) && IsPlayable(data.beginLoad);
}

}  // namespace

std::optional<GameLoadData> ReadSave(const std::filesystem::path& file) {
    const std::string text = engine::ReadFile(file).value_or("");
    if (text.empty()) return GameLoadData{};
    try {
        auto data = engine::FromJson<GameLoadData>(text);
        if (IsPlayable(data)) return data;
        engine::LogError("The saved game holds an impossible board");
    } catch (const engine::JsonError& error) {
        engine::LogError(std::string("The saved game is unreadable: ") + error.what());
    }
    engine::SetAside(file);
    return std::nullopt;
}

bool WriteSave(const GameLoadData& data, const std::filesystem::path& file) {
    return engine::ReplaceFile(file, engine::ToJsonValue(data).DumpIndented());
}

}  // namespace game
