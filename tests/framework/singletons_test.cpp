/*
 * Pins down how the singleton base classes treat a second instance, a destroyed instance and an
 * absent template, and in which order the main thread dispatcher runs its posts. Each small struct
 * below derives from one base with itself as the argument, so that the bases can be compared side
 * by side.
 */
#include <thread>

#include "framework/singletons/main_thread_dispatcher.h"
#include "support/engine_test.h"

namespace {

using engine::Node;
using namespace framework;
using SingletonsTest = support::EngineTest;

struct Mono : MonoSingleton<Mono> {};
struct Plain : SingletonComponent<Plain> {};
struct Guarded : RedPacketSingletonComponent<Guarded> {};
struct FromTemplate : GlobalObjectSingleton<FromTemplate> {};
struct Simple : SimplenessMonoSingle<Simple> {
    // During OnQuit the accessor must already answer null instead of handing out an object that is
    // going away.
    void OnQuit() override { EXPECT_EQ(Instance(), nullptr); }
};

TEST_F(SingletonsTest, ASecondInstanceLosesItsNodeOrItselfOrIsIgnored) {
    Mono& mono = Mono::GetInstance();
    Plain& plain = Plain::Instance();
    EXPECT_EQ(mono.node().Path(), "UIFramework/Mono");

    // Here the whole node goes, while a second Plain loses only the component and leaves its node
    // alive.
    EXPECT_FALSE(Node::Create("second").Add<Mono>().node().IsAlive());
    Plain& second = Node::Create("second").Add<Plain>();
    EXPECT_FALSE(second.IsAlive());
    EXPECT_TRUE(second.node().IsAlive());
    EXPECT_EQ(&Mono::GetInstance(), &mono);
    EXPECT_EQ(&Plain::Instance(), &plain);

    Simple& first = Node::Create("a").Add<Simple>();
    Node::Create("b").Add<Simple>();
    EXPECT_EQ(Simple::Instance(), &first);
    EXPECT_EQ(logged("Simple should never be more than 1 in scene!"), 1);
}

TEST_F(SingletonsTest, AccessorsRefuseAfterDestructionAndWithoutATemplate) {
    Guarded::Instance()->node().Destroy();
    EXPECT_EQ(Guarded::Instance(), nullptr);
    // The refusal after destruction is not final: a component added by hand becomes the instance.
    Guarded& next = Node::Create("next").Add<Guarded>();
    EXPECT_EQ(Guarded::Instance(), &next);

    EXPECT_EQ(FromTemplate::GetInstance(), nullptr);
    EXPECT_EQ(logged("FromTemplate is not found"), 1);
}

TEST_F(SingletonsTest, TheDispatcherRunsPostsInOrderAndResumesAfterAFailure) {
    auto& dispatcher = MainThreadDispatcher::Instance();
    std::string trace;
    dispatcher.Enqueue([&] {
        trace += "a";
        dispatcher.Enqueue([&] { trace += "c"; });
    });
    // Joining first fixes the order: b is queued before the frame runs a, and a then queues c
    // behind it. All three still run in that one frame.
    std::thread([&] { dispatcher.Enqueue([&] { trace += "b"; }); }).join();
    Frames(1);
    EXPECT_EQ(trace, "abc");

    dispatcher.Enqueue([] { throw std::runtime_error("no"); });
    dispatcher.Enqueue([&] { trace += "d"; });
    // The exception ends this frame's run, yet d keeps its place in the queue and runs in the next
    // frame.
    Frames(1);
    EXPECT_EQ(trace, "abc");
    Frames(1);
    EXPECT_EQ(trace, "abcd");
}

}  // namespace
