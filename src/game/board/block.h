#pragma once

#include <limits>
#include <string>

#include "engine/io/json.h"

namespace game {

inline constexpr int kColumns = 5;
inline constexpr int kRows = 7;  // a block that stays in the last row ends the game
inline constexpr int kMaxLevel = 99;

// A block's cell and level. Row 0 is the far end of a column, at the top of the screen.
struct Index {
    int x = 0, y = 0, type = 0;

    bool operator==(const Index&) const = default;
    std::string ToString() const;
    JSON_FIELDS(x, y, type)
};

// 2 to the power of the level, as far as a counter can hold it.
constexpr int BlockValue(int level) {
    return level >= std::numeric_limits<int>::digits ? std::numeric_limits<int>::max()
                                                     : 1 << std::max(level, 0);
}

// What the rules know of a block. The play screen's blocks also draw themselves.
class Block {
public:
    virtual ~Block() = default;

    virtual void SetStatus(int level) { index.type = level; }
    virtual void SetClickStatus(bool /*isOn*/) {}
    virtual void ColorChange(bool /*isShow*/) {}

    Index index{.type = 1};
};

}  // namespace game
