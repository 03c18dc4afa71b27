/*
 * Opens, stacks, queues and closes windows through the UI manager and checks what is on screen,
 * what input hits and which callbacks run. Most windows here borrow the example's template and can
 * carry an action that runs when loading ends, which lets a test throw or open and close other
 * windows from inside that step. Traces and counters then show the order and number of callbacks.
 */
#include "framework/register.h"
#include "framework/ui/example_window.h"
#include "framework/ui/game_ui_manager.h"
#include "framework/ui/resources_mgr.h"
#include "support/engine_test.h"

namespace {

using namespace framework;
using testing::ElementsAre;

struct Script : UIOpenWindowParameterBase {
    engine::Action onLoad;
};

// Further window classes on the example's template.
template <int>
struct Scripted : Window<ExampleUICtrl, Script> {
    void StartLoad(const std::string&, OpenParam param) override {
        // Ignores the requested name and loads the example's template, so these classes need none
        // of their own.
        WindowBase::StartLoad("ExampleWindow", param);
    }
    void OnLoadSuccess() override {
        // The base goes first, so the action meets a window whose loading step is done. An
        // exception from the action leaves this method and counts as a failed load.
        WindowBase::OnLoadSuccess();
        if (params().onLoad) params().onLoad();
    }
};
struct First : Scripted<1> {};
struct Second : Scripted<2> {};
struct FailsToClose : Scripted<3> {
    void OnClose() override { throw std::runtime_error("no table"); }
};
struct WithoutTemplate : Window<ExampleUICtrl> {};

OpenParam OnLoad(engine::Action action) {
    auto script = std::make_shared<Script>();
    script->onLoad = std::move(action);
    return script;
}

struct WindowsTest : support::EngineTest {
    WindowsTest() {
        RegisterFramework();
        // Registration lets First be opened by its name as well as by its type.
        RegisterWindows<First, Second>();
        ResourcesMgr::GetInstance().SetLoadExtraPath("UI/");
    }
    void Tap(engine::Vec2 at) {
        rt().input().Press(at);
        rt().input().Release(at);
    }
    template <class T>
    std::shared_ptr<AutoOpenWindow> Queued(OpenParam param = nullptr) {
        auto entry = std::make_shared<AutoOpenWindow>();
        entry->Add<T>(param);
        return entry;
    }
};

TEST_F(WindowsTest, TheDemoWindowGrowsTakesAClickAndShrinksAway) {
    rt().LoadScene("Scenes/Demo");
    // Held weakly because the test outlasts the window and checks when it is gone.
    const engine::Weak<ExampleWindow> window = UI().GetUI<ExampleWindow>();
    ASSERT_TRUE(window);
    const engine::Node& button = window->ctrl().confirmBtn->node();
    // The window starts at no size, so a tap on the button has a position to aim at only after the
    // growth has run.
    EXPECT_TRUE(button.ScreenRect().empty());
    Run(0.25);
    EXPECT_EQ(window->ctrl().txtLv->text(), "20");
    ExampleWindow::ExampleFEvent->BroadCastEvent();

    int maskClicks = 0, closes = 0;
    window->AddMaskClickAction([&] { ++maskClicks; });
    window->AddCloseAction([&] { ++closes; });
    Tap({5, 5});
    Tap(button.ScreenRect().center());
    // The window is closed but still shrinking; this tap must not count as a second click on the
    // mask.
    Tap({5, 5});
    // Closing has already ended the subscription, though the window still exists, so only the
    // earlier broadcast is logged.
    ExampleWindow::ExampleFEvent->BroadCastEvent();

    EXPECT_EQ(UI().GetUI<ExampleWindow>(), nullptr);
    EXPECT_TRUE(window);
    Run(0.25);
    EXPECT_FALSE(window);
    EXPECT_EQ(maskClicks, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(logged("ExampleEvent"), 1);
}

TEST_F(WindowsTest, ReopeningKeepsTheWindowAndItsPlaceBeneathLaterOnes) {
    First* first = UI().OpenUI<First>();
    Second* second = UI().OpenUI<Second>();
    first->ctrl().ctrlCanvas->SetEnabled(false);
    EXPECT_EQ(UI().OpenUI("First"), first);
    EXPECT_TRUE(first->ctrl().ctrlCanvas->enabled());
    // First is shown again but not raised: a tap still lands in Second.
    EXPECT_TRUE(rt().input().HitTest({5, 5})->IsWithin(*second->panelRoot()));
    EXPECT_EQ(UI().GetLayerThanTNum<First>(), 0);

    UI().OpenUI<WithoutTemplate>();
    // Counts the windows beneath, here First and Second.
    EXPECT_EQ(UI().GetLayerThanTNum<WithoutTemplate>(), 2);
    EXPECT_TRUE(UI().CloseUI<WithoutTemplate>());
    EXPECT_FALSE(UI().CloseUI<WithoutTemplate>());
}

TEST_F(WindowsTest, AClosingAdvancesTheQueueOnceAndThenTellsTheListenersNewestFirst) {
    std::vector<std::string> trace;
    UI().AddOpenAction({rt(), [&](WindowBase& window) { trace.push_back("open " + window.className()); }});
    // Added before the two close actions and therefore called after them.
    UI().AddCloseListener(
        {rt(), [&](WindowBase& window) { trace.push_back("closed " + window.className()); }});
    UI().AddCloseAction({rt(), [&] { trace.push_back("older"); }});
    UI().AddCloseAction({rt(), [&] { trace.push_back("newer"); }});
    const auto first = Queued<First>();
    // The repeated entry opens once. Closing First opens Second before any close callback runs.
    UI().AddAutoOpenWindow({first, first, Queued<Second>(), Queued<ExampleWindow>()}, true);
    UI().CloseUI<First>();
    EXPECT_THAT(trace, ElementsAre("open First", "open Second", "newer", "older", "closed First"));

    trace.clear();
    // Closing everything calls no listener and drops the rest of the queue; otherwise the example
    // window would appear in the trace.
    UI().CloseAllUI();
    EXPECT_EQ(UI().GetUI<Second>(), nullptr);
    EXPECT_THAT(trace, ElementsAre());
}

TEST_F(WindowsTest, CallbacksThatOpenOrCloseWindowsNeitherLoopNorRunTwice) {
    int loads = 0, closeActions = 0, closeListeners = 0;
    UI().AddCloseAction({rt(), [&] { ++closeListeners; }});
    UI().OpenUI<Second>()->AddCloseAction([&] {
        ++closeActions;
        // Closes the window whose closing is under way, which must not run this action again.
        UI().CloseUI<Second>();
    });
    // While First is still loading, its action opens First again and closes Second. Neither may
    // start another load, and First must be open afterwards.
    UI().AddAutoOpenWindow({Queued<First>(OnLoad([&] {
                               ++loads;
                               UI().OpenUI<First>();
                               UI().CloseUI<Second>();
                           }))},
                           true);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(closeActions, 1);
    EXPECT_EQ(closeListeners, 1);
    EXPECT_NE(UI().GetUI<First>(), nullptr);
}

TEST_F(WindowsTest, AWindowThatFailsToLoadLeavesNoMaskUp) {
    EXPECT_EQ(UI().OpenUI<First>(OnLoad([] { throw std::runtime_error("no table"); })), nullptr);
    // A mask left behind would be hit here and block all input.
    EXPECT_EQ(rt().input().HitTest({5, 5}), nullptr);
    EXPECT_NE(UI().OpenUI<First>(), nullptr);
}

TEST_F(WindowsTest, AWindowThatFailsToCloseStillGoes) {
    UI().OpenUI<FailsToClose>();
    // The exception from OnClose stays inside the manager, and the close still counts as done.
    EXPECT_TRUE(UI().CloseUI<FailsToClose>());
    EXPECT_EQ(UI().GetUI<FailsToClose>(), nullptr);
    EXPECT_EQ(rt().input().HitTest({5, 5}), nullptr);
}

}  // namespace
