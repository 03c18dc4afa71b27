// Does the same thing many times. Once pools, caches and histories have filled, neither the scene nor the
// heap may grow.

#include <malloc.h>
#include <sys/resource.h>

#include "engine/gfx/display.h"
#include "engine/scene/scene.h"
#include "framework/ui/game_ui_manager.h"
#include "soak/soak_test.h"
#include "support/adverts.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace soak {
namespace {

constexpr int64_t kKiB = 1024;

// The address sanitizer brings its own allocator, which mallinfo2() knows nothing about, so such a
// build asks the sanitizer. Otherwise large blocks that malloc maps separately are added to those
// in its arenas.
int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

class MemoryTest : public SoakTest {
protected:
    // Also serves as the slack, where a field left out is 0: the window test allows no additional
    // object at all.
    struct Use {
        int64_t objects = 0, heapBytes = 0;
    };

    // The least over the rounds, which leaves out what is only passing through.
    Use LeastUse(int rounds, const std::function<void()>& work) {
        Use least{INT64_MAX, INT64_MAX};
        for (int round = 0; round < rounds; ++round) {
            Step("round");
            work();
            int64_t objects = 0;
            rt().scene().top().Visit(
                true, [&](const engine::Node& node) { objects += 1 + node.components().size(); });
            least = {std::min(least.objects, objects), std::min(least.heapBytes, HeapBytes())};
        }
        return least;
    }

    // Compares two windows of a tenth each, half the rounds apart: with 100 rounds it runs 40,
    // measures 10, runs 40 and measures 10. Needs at least 10 rounds, or the windows are empty.
    // With 10,000 shots the windows start 5,000 apart, so 512 KiB of slack lets through a steady
    // growth of about 105 bytes a shot.
    void ExpectNoGrowth(const std::string& what, int rounds, Use slack, const std::function<void()>& work) {
        const int tenth = rounds / 10;
        LeastUse(4 * tenth, work);
        const Use warm = LeastUse(tenth, work);
        LeastUse(4 * tenth, work);
        const Use last = LeastUse(tenth, work);
        EXPECT_LE(last.objects, warm.objects + slack.objects);
        EXPECT_LE(last.heapBytes, warm.heapBytes + slack.heapBytes);

        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report(what, rounds);
        // Linux gives the peak in KiB, so one division makes it MiB, while the heap figures start
        // as bytes.
        fmt::print(
            "memory over the second half of {} {}: objects {} to {}, heap {} to {} KiB; peak RSS {} MiB\n",
            rounds, what, warm.objects, last.objects, warm.heapBytes / kKiB, last.heapBytes / kKiB,
            usage.ru_maxrss / kKiB);
    }

    void ClearTheScreen() {
        framework::UI().CloseAllUI();
        support::WatchAnyAdverts(drive());
        drive().Wait(0.3);
    }
};

TEST_F(MemoryTest, DoesNotGrowWithShots) {
    Start();
    ClearTheScreen();
    Play({}, 1);
    int shots = 0;
    // The pools grow to the fullest board and the longest chain so far.
    ExpectNoGrowth("shots", Rounds(100, 10'000), {.objects = 100, .heapBytes = 512 * kKiB}, [&] {
        const int column = dice.Range(0, game::kColumns);
        // Empties the board once the chosen column holds more than 3, so the game can go on for
        // any number of shots.
        if (panel().gplt.GetRouteLength(column) > 3) panel().ClearAll(0);
        const std::vector<game::Index> before = panel().gplt.Entries();
        // Shoots first and then compares. An unchanged board means the shot didn't take, perhaps
        // because a window was in the way, so the screen is cleared and the shot repeated. The
        // limit of 50 keeps this from going on forever.
        for (int tries = 0; Shoot(column), panel().gplt.Entries() == before; ++tries) {
            if (tries == 50) throw std::runtime_error("cannot shoot; " + Showing());
            ClearTheScreen();
        }
        if (++shots % 10 == 0) rt().display().Draw();
    });
}

TEST_F(MemoryTest, DoesNotGrowWithOpeningsOfAWindow) {
    Start();
    ClearTheScreen();
    ExpectNoGrowth("openings", Rounds(20, 1'000), {.heapBytes = 128 * kKiB}, [&] {
        // A failed assertion leaves only this lambda. The remaining rounds still run.
        ASSERT_TRUE(framework::UI().OpenUI("Red2WithdrawWindow"));
        drive().Wait(0.3);
        rt().display().Draw();
        ClearTheScreen();
    });
}

}  // namespace
}  // namespace soak
