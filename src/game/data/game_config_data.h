#pragma once

// The settings that come with the scene, with their defaults.

#include <array>
#include <vector>

#include "game/common.h"

namespace game {

enum class PropType { PopOne, Change, Back, Look, None };
enum class PanelStatus { None, Login, Start, Game, Setting, Rank, GameOver, Size };
enum class WindowType { DailyReward, Revive, NoviceGuide, None };
enum class NumericType { BlueGold, Score, Crown, Gold };

inline constexpr int kStreakDays = 5;

struct Probability {
    int createType = 1;
    float probability = 0;
};

struct Pros {
    std::vector<Probability> list;
};

struct GamePlayConfig {
    int propPrice = 150;
    int rewardGold = 150;
    std::array<int, kStreakDays> dailyReward{50, 100, 150, 200, 300};
    PropType propType = PropType::None;  // the active prop mode
    std::vector<Pros> probabilities;     // the next-block table, a row for each stage of the highest merge
};

struct SoundConfig {
    bool music = true, sound = true, shake = true;
};

struct ViewConfig {
    static constexpr float kPropRowHeight = 208;

    float topOffset = 180;
    float bottomOffset = 300;
    Vec2 referenceSize{1080, 1920};
    Vec2 realSize{1080, 1920};
    Vec2 cubeItemSize{176};
    std::array<Color, 24> colors{
        Color::Hex(0x767676), Color::Hex(0xE06CB4), Color::Hex(0xB87878), Color::Hex(0x7C4A62),
        Color::Hex(0xE8B078), Color::Hex(0x886C44), Color::Hex(0xC4B278), Color::Hex(0x746452),
        Color::Hex(0xACBEBC), Color::Hex(0x567890), Color::Hex(0x364C6E), Color::Hex(0xA5B19A),
        Color::Hex(0x907099), Color::Hex(0xA0686C), Color::Hex(0x75B180), Color::Hex(0x75B175),
        Color::Hex(0x7579B1), Color::Hex(0xE89C90), Color::Hex(0x8DE8D2), Color::Hex(0x758BB1),
        Color::Hex(0xB17588), Color::Hex(0xACB175), Color::Hex(0xB17597), Color::Hex(0x8C5B33)};
    bool isTourist = false;

    // Past the end of the table the colours repeat.
    Color ColorOf(int level) const { return colors[static_cast<size_t>(level) % colors.size()]; }
    // From the bottom of the screen to the board.
    float BelowBoard() const { return bottomOffset + kPropRowHeight; }
};

struct GameConfigData {
    bool needLogin = false;
    bool login = false;
    bool touristLogin = false;
    GamePlayConfig gamePlayConfig;
    SoundConfig soundConfig;
    ViewConfig viewConfig;
};

}  // namespace game
