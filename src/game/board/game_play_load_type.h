#pragma once

// The board and its rules: five stacks of blocks without gaps. It draws nothing and owns no block.
//
// At rest every block's `index` names the place where it lies. Between CycleRemoveIndex (or Remove) and
// UpdatePos the recorded rows are stale, which lets the play screen find the blocks that have to slide.

#include <array>
#include <functional>
#include <span>

#include "game/board/game_load_data.h"

namespace game {

class GameDataManager;

struct MergeData {
    Block* TargetItem = nullptr;  // survives
    Index TargetIndex;            // its cell when the merge was found, with the new level
    std::vector<Block*> MoveItems;

    bool Exists(const Block* block) const;
};

class GamePlayLoadType {
public:
    static constexpr const char* kSaveFileName = "GamePlayLoadData.json";
    static constexpr int kRandomType = -1;
    using Loader = std::function<void(const GameLoadData&)>;

    // The loader makes the blocks of a record and adds them; Load and Back call it.
    void Init(GameDataManager& data, Loader loader);

    // Cells. An operation on an empty or off-board cell does nothing.
    bool IndexOverflow(int x, int y) const;  // true when the cell holds a block
    Block* At(int x, int y) const;
    int GetRouteLength(int routeId) const;
    std::vector<Block*> Blocks(int fromRow = 0) const;
    std::vector<Index> Entries() const;

    Index Add(int routeId, Block& item);
    void SetType(Index index);
    Block* Remove(Index index);
    // The blocks trade cells.
    void Change2(Block& item1, Block& item2);
    // The blocks stay and trade levels.
    void Change(Block& item1, Block& item2);
    void RemoteAll();
    void ClearAll();
    // Rows 0 to `depth` remain.
    void ClearAll(int depth);

    // Merges.
    void GetMergeList(std::vector<Index>& list, Index index) const;
    std::optional<MergeData> CheckMerge(Index index);
    // The merges of one chain step. Their absorbed blocks are taken off the board.
    std::vector<MergeData> CycleIndex(std::span<Block* const> items);
    void CycleRemoveIndex(std::span<const MergeData> datas);
    // Renumbers the rows and returns the blocks whose row changed.
    std::vector<Block*> UpdatePos();
    bool CheckGameOver() const;

    // Draws the next ready level, unless the guide dictates one.
    int RandomType(int noviceGuide);

    // Takes the undo snapshot, or drops it.
    void UpdateTempLoad(bool isBack);
    void Save();
    // An invalid save file starts a new game.
    void Load();
    // Goes back to the save file's snapshot. False, with nothing changed, when that is gone.
    bool Back();

    void SetClickStatus(bool isOn);
    void ShowCube(std::span<const Index> cells);

private:
    Block* At(Index index) const { return At(index.x, index.y); }
    int DrawLevel() const;

    std::array<std::vector<Block*>, kColumns> Cubes;
    std::vector<Index> _tempIndex;
    int _readyType = 0;
    int _beginType = 0;
    std::filesystem::path _savePath;
    GameDataManager* data_ = nullptr;
    Loader loader_;
};

}  // namespace game
