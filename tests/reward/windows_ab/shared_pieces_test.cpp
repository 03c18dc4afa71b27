/*
 * Runs a wheel and a frame animation for set times and checks where they come to rest and how
 * often their callbacks fire. Both tests reuse one object, so what an earlier run leaves behind
 * counts.
 */
#include <gmock/gmock.h>

#include "reward/windows_ab/common/shared/image_frame_anim.h"
#include "reward/windows_ab/common/shared/wheel_run.h"
#include "support/engine_test.h"

namespace reward {
namespace {

using SharedPiecesTest = support::EngineTest;

TEST_F(SharedPiecesTest, WheelRunsThreeTurnsFromItsLastResultToAnyTarget) {
    Node& owner = Node::Create("wheel");
    WheelRun run;
    struct Case {
        int target, stop, steps;
    };
    for (const Case& each : {Case{5, 5, 29}, {10, 2, 21}, {-1, 7, 29}}) {
        std::vector<int> lit;
        int stops = 0;
        // A run makes 3 * 8 steps plus the distance from the last stop: from 5, target 10 wraps to
        // 2 and takes 24 + 2 - 5 = 21. The starting cell is lit as well, hence steps + 1 below.
        run.Start(
            owner, 8, each.target, [&](int cell) { lit.push_back(cell); }, [&] { ++stops; });
        Run(4.9);
        EXPECT_TRUE(run.isRunning());
        Run(0.2);
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(lit.back(), each.stop);
        EXPECT_EQ(std::ssize(lit), each.steps + 1);
    }
}

TEST_F(SharedPiecesTest, CountedPlayEndsOnTheLastFrameOfItsDirectionAndCompletesOnce) {
    engine::RegisterComponents<Red2ImageFrameAnim>();
    Node& node = engine::InstantiateXml(
        R"(<Red2ImageFrameAnim sprite="Kit/lamp_off" sprites="Kit/lamp_off Kit/badge Kit/lamp_on"/>)");
    auto& anim = *node.Get<Red2ImageFrameAnim>();
    int completions = 0;
    anim.AddCompleteAction([&] { ++completions; });
    anim.DoAnim(2, 1);
    Run(1.8);
    EXPECT_EQ(completions, 0);
    Run(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(node.Get<Image>()->sprite == anim.sprites.back());

    // The action added above is not called for this second play, so the count stays at 1.
    anim.DoAnimReverse(1, 1);
    Run(2);
    EXPECT_TRUE(node.Get<Image>()->sprite == anim.sprites.front());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace reward
