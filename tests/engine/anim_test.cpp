/*
 * Runs tweens, sequences, delayed calls and coroutines on a test clock and checks the node's
 * values and the order of callbacks at chosen moments. Note makes an action that adds a word to
 * trace, so a test can compare what ran, how often and in what order. Run moves time on by seconds
 * and Frames by single frames, 60 of which make a second.
 */
#include "engine/widgets.h"
#include "support/engine_test.h"

namespace {

using namespace engine::widgets;
using testing::ElementsAre;

struct AnimTest : support::EngineTest {
    Node& node = Node::Create("node");
    float& x = node.anchoredPosition.x;
    std::vector<std::string> trace;
    Action Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
};

TEST_F(AnimTest, ATweenEasesOutByDefaultAndEndsExactlyOnTime) {
    tween::MoveX(node, 100, 1).OnComplete(Note("done"));
    Run(0.5);
    // Half way, the default ease gives 1 - (1 - 0.5)^2 = 0.75 of the path. The 59th frame must not
    // finish the tween; the 60th must.
    EXPECT_NEAR(x, 75, 0.01);
    Frames(29);
    EXPECT_THAT(trace, ElementsAre());
    Frames(1);
    EXPECT_EQ(x, 100);
    Run(1);
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(AnimTest, SequencePartsStartFromWhereTheLastLeftOffAndLoop) {
    tween::Sequence(node)
        .Append(tween::MoveX(node, 100, 1).SetEase(Ease::Linear))
        .Join(tween::Rotate(node, 720, 0.5f))
        .AppendCallback(Note("turn"))
        .Append(tween::MoveX(node, 40, 1).SetEase(Ease::Linear))
        .SetLoops(2)
        .OnComplete(Note("done"));
    // One loop takes 2 s. At 1.5 s x is half way from 100 to 40; at 2.25 s the second loop has
    // gone a quarter of the way to 100, from 0 again and not from 40.
    Run(1.5);
    EXPECT_NEAR(x, 70, 0.01);
    EXPECT_EQ(node.rotation, 720);
    Run(0.75);
    EXPECT_NEAR(x, 25, 0.01);
    Run(2);
    EXPECT_EQ(x, 40);
    EXPECT_THAT(trace, ElementsAre("turn", "turn", "done"));
}

TEST_F(AnimTest, YoyosPunchesAndShakesReturnToTheStart) {
    tween::Sequence(node)
        .Append(tween::Rotate(node, 90, 0.25f))
        .Append(tween::Rotate(node, 10, 0.25f))
        .SetLoops(2, LoopType::Yoyo);
    tween::PunchScale(node, Vec2(0.5f), 1);
    tween::ShakePosition(node, Vec2(30), 1);
    // The first pass ends at 10 after 0.5 s; 0.25 s into the way back the rotation is at 90 again.
    Run(0.75);
    EXPECT_NEAR(node.rotation, 90, 0.1);
    EXPECT_NE(node.scale, Vec2(1));
    EXPECT_NE(node.anchoredPosition, Vec2(0));
    Run(0.25);
    EXPECT_EQ(node.rotation, 0);
    EXPECT_EQ(node.scale, Vec2(1));
    EXPECT_EQ(node.anchoredPosition, Vec2(0));
}

// The count of swings is the look's, so a shorter tween swings faster and not fewer times.
TEST_F(AnimTest, APunchSwingsTheGivenNumberOfTimesWhateverItsLength) {
    for (const float seconds : {0.5f, 2.f}) {
        tween::PunchScale(node, Vec2(-0.4f), seconds, 9, 0.5f);
        int swings = 0;
        float last = 0;
        for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
            Frames(1);
            const float offset = node.scale.x - 1;
            // A swing counts when the offset first leaves 0 or changes sign; frames at exactly 0
            // keep last, so a crossing counts once.
            if (offset != 0 && (last == 0 || (offset < 0) != (last < 0))) ++swings;
            if (offset != 0) last = offset;
        }
        EXPECT_EQ(swings, 9) << seconds << " s";
        EXPECT_EQ(node.scale, Vec2(1));
    }
}

TEST_F(AnimTest, KillingCompletesOnlyOnRequestAndMayComeFromACallback) {
    tween::MoveX(node, 50, 1).OnComplete(Note("dropped")).Kill();
    tween::MoveY(node, 60, 1).OnComplete(Note("completed")).Kill(true);
    Tween sequence = tween::Sequence(node);
    // Both callbacks are due at the same moment, so the kill must also stop the rest of the
    // current step.
    sequence.AppendCallback([&] { sequence.Kill(); })
        .AppendCallback(Note("after the kill"))
        .OnComplete(Note("end"));
    Run(2);
    EXPECT_EQ(node.anchoredPosition, Vec2(0, 60));
    EXPECT_THAT(trace, ElementsAre("completed"));
}

TEST_F(AnimTest, DelayedCallsDieWithTheirOwnerOrFireRegardless) {
    rt().clock().timeScale = 0;
    tween::Delay(node, 1, Note("owned")).IgnoreTimeScale();
    tween::DelayRegardless(1, Note("regardless")).IgnoreTimeScale();
    tween::DelayRegardless(1, Note("frozen"));
    node.Destroy();
    Run(2);
    EXPECT_THAT(trace, ElementsAre("regardless"));
}

Routine Inner(Action step, bool fail) {
    co_await Seconds(1);
    if (fail) throw std::runtime_error("inner failed");
    step();
}

Routine Outer(Action step, bool fail = false) {
    step();
    // If Inner throws, the exception surfaces here and the steps below are skipped.
    co_await Inner(step, fail);
    co_await engine::NextFrame();
    step();
}

TEST_F(AnimTest, ARoutineRunsAtOnceAndWaitsForTheOneItAwaits) {
    const RoutineHandle routine = engine::StartRoutine(node, Outer(Note("step")));
    Frames(59);
    EXPECT_EQ(trace.size(), 1);
    Frames(1);
    EXPECT_EQ(trace.size(), 2);
    Frames(1);
    EXPECT_EQ(trace.size(), 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(AnimTest, RoutinesEndWithTheirOwnerByDeactivationBySelfStopAndByFailure) {
    Node& doomed = Node::Create("doomed");
    engine::StartRoutine(doomed, Outer(Note("destroyed")));
    doomed.Destroy();
    node.Add<Component>().StartRoutine(Outer(Note("deactivated")));
    node.SetActive(false);
    node.SetActive(true);
    engine::StartRoutine(node, Outer(Note("failed"), true));
    RoutineHandle self;
    int steps = 0;
    // StartRoutine runs the first step before self is assigned, so that Stop acts on an empty
    // handle; the one after a second ends the routine, and the third step never comes.
    self = engine::StartRoutine(node, Outer([&] { ++steps, self.Stop(); }));
    Run(2);

    EXPECT_THAT(trace, ElementsAre("destroyed", "deactivated", "failed"));
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(logged("inner failed"), 1);
}

}  // namespace
