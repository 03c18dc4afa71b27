#pragma once

// The soak tests are short and repeatable by default. The environment changes that (see scripts/soak):
//
//     SOAK_PERCENT=100   how much of the long form to run
//     SOAK_SEED=7        another course of events
//     SOAK_TRACE=1       prints each step and the game's log, to follow a failure

#include <set>

#include "engine/core/random.h"
#include "support/puzzle_test.h"

namespace soak {

uint64_t Seed();
int Rounds(int brief, int full);
// Names the step that begins. A step that takes minutes is a hang, and ends the test program.
void Step(const std::string& what);
// Prints a figure of the run for scripts/soak to add up.
void Report(std::string_view what, int64_t count);

class Dice : public engine::Random {
public:
    using Random::Random;

    bool OneIn(int n) { return Range(0, n) == 0; }
    size_t Below(size_t n) { return static_cast<size_t>(Range(0, static_cast<int>(n))); }
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Below(std::size(list)));
    }
    template <class T>
    T Pick(std::initializer_list<T> list) {
        return list.begin()[Below(list.size())];
    }
};

// The puzzle with its reward layer, or a letter of the sample host, and a player who presses at random.
class SoakTest : public support::PuzzleTest {
protected:
    SoakTest();
    ~SoakTest() override;
    void SetUp() override {}

    // Mostly a press on something that takes presses; otherwise one anywhere, a drag or typing. Then a pause.
    void Act();
    // Starts the program again when it was asked to quit.
    void Act(int times);
    // Whether presses lead out of whatever is open, back to the board or to the sample's button.
    bool FindsTheWayBack();
    std::string Showing();

    Dice dice;
    int64_t presses = 0;
    std::set<std::string> windowsSeen;

private:
    struct Target {
        std::string path;
        engine::Vec2 point;
    };

    std::optional<Target> PickTarget(bool wantsOut);
    engine::Vec2 Anywhere();
    bool IsBackAtPlay();
};

// For the tests that run in the puzzle (the empty text) and in each letter.
inline constexpr std::array kHosts{"", "A", "B", "C", "D", "E", "F"};

inline std::string HostName(const testing::TestParamInfo<const char*>& info) {
    return *info.param ? info.param : "Puzzle";
}

}  // namespace soak
