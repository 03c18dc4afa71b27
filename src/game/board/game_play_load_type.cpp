/*
 * Keeps the columns of block pointers, finds merges, draws the next level and moves the game to
 * and from its save file. In a chain step CycleIndex finds the groups and takes out the absorbed
 * blocks, then UpdatePos closes the numbering and returns the moved blocks, which can be checked
 * in turn. Rows must be current before merges are sought or the board is saved, since cells are
 * looked up by number. Init has to come first, because merging, drawing, saving and loading use
 * what it stores.
 */
#include "game/board/game_play_load_type.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/game_data_manager.h"

namespace game {
namespace {

constexpr int kLevelOfFirstStage = 3;
constexpr int kLastStage = 9;

// Along one axis: the middle of a group that spans three lines or more, else its fuller line.
int TargetLine(const std::vector<Index>& group, int Index::*axis) {
    const auto [lowest, highest] = std::ranges::minmax(group, {}, axis);
    if (highest.*axis - lowest.*axis >= 2) return (lowest.*axis + highest.*axis) / 2;
    const auto onLine = [&](const Index& member) { return std::ranges::count(group, member.*axis, axis); };
    return std::ranges::max(group, {}, onLine).*axis;
}

// In a pair the block nearer row 0 survives, or, side by side, the one the search started from.
// For the corner (0,0) (0,1) (0,2) (1,2) (2,2) both middles are 1, but (1,1) is not in the group;
// (0,1) and (1,2) are equally near, and the one visited first wins.
Index MergeTarget(const std::vector<Index>& group) {
    if (group.size() == 2) return std::ranges::min(group, {}, &Index::y);
    const int x = TargetLine(group, &Index::x), y = TargetLine(group, &Index::y);
    // A bent group need not contain that cell.
    return std::ranges::min(group, {}, [&](const Index& m) { return std::abs(m.x - x) + std::abs(m.y - y); });
}

}  // namespace

bool MergeData::Exists(const Block* block) const {
    return block == TargetItem || std::ranges::count(MoveItems, block) > 0;
}

void GamePlayLoadType::Init(GameDataManager& data, Loader loader) {
    data_ = &data;
    loader_ = std::move(loader);
    _savePath = Rt().dataDir() / kSaveFileName;
}

bool GamePlayLoadType::IndexOverflow(int x, int y) const {
    return y >= 0 && y < kRows && y < GetRouteLength(x);
}

Block* GamePlayLoadType::At(int x, int y) const {
    return IndexOverflow(x, y) ? Cubes[x][y] : nullptr;
}

int GamePlayLoadType::GetRouteLength(int routeId) const {
    return routeId >= 0 && routeId < kColumns ? static_cast<int>(Cubes[routeId].size()) : 0;
}

std::vector<Block*> GamePlayLoadType::Blocks(int fromRow) const {
    std::vector<Block*> blocks;
    for (const auto& column : Cubes) {
        // The length test also keeps `begin() + fromRow` inside the column.
        if (std::ssize(column) > fromRow) blocks.insert(blocks.end(), column.begin() + fromRow, column.end());
    }
    return blocks;
}

// Gives the cells column by column from row 0, the order that ReadSave insists on. The rows are
// copied from the blocks, so stale ones would make the record unreadable as a board.
std::vector<Index> GamePlayLoadType::Entries() const {
    std::vector<Index> entries;
    for (const Block* block : Blocks()) entries.push_back(block->index);
    return entries;
}

Index GamePlayLoadType::Add(int routeId, Block& item) {
    item.index.x = routeId;
    item.index.y = GetRouteLength(routeId);
    Cubes.at(routeId).push_back(&item);
    return item.index;
}

void GamePlayLoadType::SetType(Index index) {
    Block* block = At(index);
    if (!block) return;
    block->SetStatus(index.type);
    block->index = index;
}

Block* GamePlayLoadType::Remove(Index index) {
    Block* block = At(index);
    if (block) std::erase(Cubes[index.x], block);
    return block;
}

void GamePlayLoadType::Change2(Block& item1, Block& item2) {
    Index &a = item1.index, &b = item2.index;
    if (!At(a) || !At(b)) return;
    std::swap(Cubes[a.x][a.y], Cubes[b.x][b.y]);
    // The levels travel with their blocks, so only the coordinates are exchanged.
    std::swap(a.x, b.x);
    std::swap(a.y, b.y);
}

void GamePlayLoadType::Change(Block& item1, Block& item2) {
    if (!At(item1.index) || !At(item2.index)) return;
    // Kept aside because the first SetStatus overwrites it.
    const int level1 = item1.index.type;
    item1.SetStatus(item2.index.type);
    item2.SetStatus(level1);
}

void GamePlayLoadType::RemoteAll() {
    Cubes = {};
}

void GamePlayLoadType::ClearAll() {
    RemoteAll();
    _readyType = _beginType = 0;
    _tempIndex.clear();
}

// A depth of 3 leaves at most four blocks in a column. The undo snapshot goes too, as it shows the
// board before the cut.
void GamePlayLoadType::ClearAll(int depth) {
    for (auto& column : Cubes) {
        if (std::ssize(column) > depth + 1) column.resize(depth + 1);
    }
    _tempIndex.clear();
}

// A recursive flood fill in which `list` is both the result and the record of visited cells.
// `index` must carry the level of its block, because neighbours are compared with that level.
void GamePlayLoadType::GetMergeList(std::vector<Index>& list, Index index) const {
    if (std::ranges::count(list, index) > 0) return;
    list.push_back(index);
    // The order of the visits breaks ties between targets.
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const Index next{index.x + dx, index.y + dy, index.type};
        const Block* neighbour = At(next);
        if (neighbour && neighbour->index.type == index.type) GetMergeList(list, next);
    }
}

std::optional<MergeData> GamePlayLoadType::CheckMerge(Index index) {
    if (!At(index)) return std::nullopt;
    std::vector<Index> group;
    GetMergeList(group, index);
    if (group.size() == 1) return std::nullopt;

    const Index target = MergeTarget(group);
    // Each absorbed block adds one level: three blocks of level 4 become 4 + 3 - 1 = 6. Four of
    // level 97 would give 100 and are held at 99.
    const int level = std::min(target.type + static_cast<int>(group.size()) - 1, kMaxLevel);
    MergeData merge{At(target), {target.x, target.y, level}};
    for (const Index& member : group) {
        if (member != target) merge.MoveItems.push_back(At(member));
    }
    data_->SetMergeHighestIndex(level);
    return merge;
}

std::vector<MergeData> GamePlayLoadType::CycleIndex(std::span<Block* const> items) {
    std::vector<MergeData> merges;
    for (const Block* item : items) {
        // Two of the items may lie in the same group, which must be reported only once.
        if (std::ranges::any_of(merges, [&](const MergeData& merge) { return merge.Exists(item); })) continue;
        if (auto merge = CheckMerge(item->index)) merges.push_back(std::move(*merge));
    }
    // Removal waits until all groups are found, since it shifts the columns and At would then
    // return the wrong blocks.
    CycleRemoveIndex(merges);
    return merges;
}

void GamePlayLoadType::CycleRemoveIndex(std::span<const MergeData> datas) {
    for (const MergeData& merge : datas) {
        // Erased by pointer, because each removal moves the later blocks of the column away from
        // their recorded rows.
        for (Block* absorbed : merge.MoveItems) std::erase(Cubes.at(absorbed->index.x), absorbed);
    }
}

std::vector<Block*> GamePlayLoadType::UpdatePos() {
    std::vector<Block*> moved;
    for (auto& column : Cubes) {
        for (int row = 0; row < std::ssize(column); ++row) {
            // Stores the new row and compares the old one: recorded rows 0, 2, 3 become 0, 1, 2,
            // and the last two blocks are returned.
            if (std::exchange(column[row]->index.y, row) != row) moved.push_back(column[row]);
        }
    }
    return moved;
}

bool GamePlayLoadType::CheckGameOver() const {
    return std::ranges::any_of(Cubes, [](const auto& column) { return column.size() >= kRows; });
}

int GamePlayLoadType::RandomType(int noviceGuide) {
    // The level that was ready is now the one being shot; it is kept so that an undo can make it
    // ready again.
    _beginType = _readyType;
    _readyType = noviceGuide == kRandomType ? DrawLevel() : noviceGuide;
    return _readyType;
}

int GamePlayLoadType::DrawLevel() const {
    const auto& table = data_->playConfig().probabilities;
    // A highest merge up to 3 gives stage 0, 5 gives stage 2, and 12 or more gives stage 9.
    const int stage =
        std::min(std::max(data_->MergeHighest(), kLevelOfFirstStage) - kLevelOfFirstStage, kLastStage);
    if (stage >= std::ssize(table)) return 1;

    float total = 0;
    for (const Probability& entry : table[stage].list) total += entry.probability;
    // The weights need not add up to 1. With weights 2, 1, 1 a draw of 2.5 passes the first entry,
    // leaving 0.5, and picks the second.
    float drawn = Rt().random().Range(0.f, total);
    for (const Probability& entry : table[stage].list) {
        if (drawn < entry.probability) return entry.createType;
        drawn -= entry.probability;
    }
    // Reached when the row is empty or no entry took the draw.
    return 1;
}

void GamePlayLoadType::UpdateTempLoad(bool isBack) {
    _tempIndex = isBack ? Entries() : std::vector<Index>();
}

void GamePlayLoadType::Save() {
    // Were the flag cleared without the file, the next load would bring back the game before this one.
    const bool written = WriteSave({_readyType, _beginType, _tempIndex, Entries()}, _savePath);
    if (written && data_->IsNewGamePlay()) data_->SetIsNewGamePlay(false);
}

void GamePlayLoadType::Load() {
    if (data_->IsNewGamePlay()) return;
    const auto record = ReadSave(_savePath);
    if (!record) {
        data_->SetIsNewGamePlay(true);
        // The stored score belongs to the lost board, so it is dropped without counting towards
        // the crown.
        data_->SetScore(0);
        return;
    }
    loader_(*record);
    // Taken over after the loader has run, so that nothing it calls here can overwrite these
    // values.
    _tempIndex = record->beginLoad;
    _readyType = record->readyType;
    _beginType = record->beginType;
}

// Works from the file and not from `_tempIndex`, so the shot must have been saved. The earlier
// board becomes the current one and the shot level is ready again.
bool GamePlayLoadType::Back() {
    // While the flag is set, the file belongs to an earlier game.
    if (data_->IsNewGamePlay()) return false;
    auto record = ReadSave(_savePath);
    // A shot leaves at least one block, so an empty board means that the file was lost.
    if (!record || record->load.empty() || record->beginType < 0) return false;
    record->load = record->beginLoad;
    record->readyType = record->beginType;
    loader_(*record);
    _readyType = record->readyType;
    // Once Save has written the -1, a further undo is refused.
    _beginType = -1;
    _tempIndex.clear();
    return true;
}

void GamePlayLoadType::SetClickStatus(bool isOn) {
    for (Block* block : Blocks()) block->SetClickStatus(isOn);
}

void GamePlayLoadType::ShowCube(std::span<const Index> cells) {
    for (const Index& cell : cells) {
        if (Block* block = At(cell)) block->ColorChange(true);
    }
}

}  // namespace game
