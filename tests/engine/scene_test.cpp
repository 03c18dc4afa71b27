/*
 * Checks the life of nodes and components by recording their hooks as words in a list and
 * comparing that list after chosen frames. A component writes into a list owned by the test, so it
 * has to be destroyed before that list is. The remaining cases cover fixed steps, rectangle
 * conversion and values that are made anew for each run.
 */
#include "engine/scene/scene.h"

#include "engine/widgets.h"
#include "support/engine_test.h"

namespace {

using namespace engine::widgets;
using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

struct Tracer : Component {
    explicit Tracer(Trace& trace) : trace(trace) {}
    void OnCreate() override { trace.push_back("create"); }
    void OnEnable() override { trace.push_back("enable"); }
    void OnFirstFrame() override { trace.push_back("first"); }
    void OnFrame() override {
        trace.push_back("frame");
        if (onFrame) onFrame();
    }
    // Counted apart from the trace, so that the exact hook lists do not depend on how many fixed
    // steps fall into a frame.
    void OnFixedStep() override { ++fixedSteps; }
    void OnDisable() override { trace.push_back("disable"); }
    void OnQuit() override { trace.push_back("quit"); }
    void OnDestroy() override { trace.push_back("destroy"); }

    Trace& trace;
    Action onFrame;
    int fixedSteps = 0;
};

struct SceneTest : support::EngineTest {
    // Quits while trace still exists: members die before the base class, and the last hooks write
    // into it.
    ~SceneTest() override { Quit(); }
    Trace Taken() { return std::exchange(trace, {}); }
    Trace trace;
};

TEST_F(SceneTest, HooksFollowTheNodeAndTheComponentApart) {
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    // Under an inactive parent not even "create" is recorded; it comes with the first activation.
    auto& tracer = Node::Create("child", &parent).Add<Tracer>(trace);
    Frames(1);
    EXPECT_THAT(Taken(), IsEmpty());

    parent.SetActive(true);
    Frames(2);
    EXPECT_THAT(Taken(), ElementsAre("create", "enable", "first", "frame", "frame"));

    tracer.SetEnabled(false);
    // The component is already disabled, so switching its parent off and on adds no hook.
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(1);
    EXPECT_THAT(Taken(), ElementsAre("disable"));

    tracer.SetEnabled(true);
    Quit();
    EXPECT_THAT(Taken(), ElementsAre("enable", "quit", "disable", "destroy"));
}

TEST_F(SceneTest, AHookMayDestroyItsOwnTreeAndThrowWithoutStoppingTheFrame) {
    Node& parent = Node::Create("parent");
    auto& first = Node::Create("a", &parent).Add<Tracer>(trace);
    const Weak<Tracer> sibling = Node::Create("b", &parent).Add<Tracer>(trace);
    // This list is local, so bystander is destroyed at the end of the test rather than by the
    // fixture's later Quit.
    Trace other;
    Node& bystander = Node::Create("c");
    bystander.Add<Tracer>(other);
    first.onFrame = [&] {
        // Weak pointers go empty at once, yet the running component and its node stay readable
        // until the hook returns.
        parent.Destroy();
        EXPECT_FALSE(sibling);
        EXPECT_EQ(first.node().name, "a");
        throw std::runtime_error("oops");
    };
    Frames(1);

    EXPECT_EQ(std::ranges::count(trace, "frame"), 1);
    EXPECT_EQ(std::ranges::count(trace, "destroy"), 2);
    EXPECT_EQ(other.back(), "frame");
    EXPECT_EQ(logged("oops"), 1);
    bystander.Destroy();
}

TEST_F(SceneTest, FixedStepsFollowTheTimeScale) {
    auto& tracer = Node::Create("a").Add<Tracer>(trace);
    rt().clock().timeScale = 0.5f;
    // At half speed 2.01 s become 1.005 s, which holds 50 steps of 0.02 s; the surplus keeps the
    // count clear of a rounding edge.
    Run(2.01);
    EXPECT_EQ(tracer.fixedSteps, 50);
}

TEST_F(SceneTest, RectanglesConvertBetweenLocalScreenAndWorld) {
    Node& canvas = engine::InstantiateXml(R"(
        <Canvas>
          <Node name="panel" stretch="80 100 200 20">
            <Node name="corner" anchor="top-right" pivot="top-right" at="-10 -20" size="50 30" scale="2"/>
          </Node>
        </Canvas>)");
    Node& corner = *canvas.Find("corner");
    EXPECT_EQ(canvas.Find("panel")->size(), Vec2(800, 1800));
    // The panel's right and top edges are 1080 - 200 = 880 and 1920 - 100 = 1820. The offset moves
    // the corner to (870, 1800), and 50 by 30 at scale 2 spans 100 by 60.
    EXPECT_EQ(corner.ScreenRect(), (engine::Rect{{770, 1740}, {870, 1800}}));
    EXPECT_EQ(corner.ScreenToLocal({770, 1740}), Vec2(-50, -30));

    corner.SetWorldPosition({0, 2.5f});
    // World zero is the screen's middle, and 2.5 units are 480 pixels up from 960.
    EXPECT_NEAR(glm::distance(corner.LocalToScreen().offset, Vec2(540, 1440)), 0, 0.01);
}

TEST_F(SceneTest, PerRunValuesStartAfreshAfterARelaunch) {
    static PerRun<int> count{[] { return 3; }};
    *count += 1;
    EXPECT_EQ(*count, 4);
    Relaunch();
    EXPECT_EQ(*count, 3);
}

}  // namespace
