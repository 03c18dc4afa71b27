/*
 * Builds the engine's services, drives them frame by frame and takes them down when the run ends.
 * Run keeps real time and calls Step, which polls for outside results and then goes through the
 * scene's hooks, the routines and the tweens; drawing happens in Run alone. The pointer behind
 * Rt() is set once the services are built and cleared before they are destroyed, so their own
 * constructors and destructors can't use it.
 */
#include "engine/runtime.h"

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/anim/tween.h"
#include "engine/gfx/display.h"
#include "engine/gfx/fonts.h"
#include "engine/io/audio.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/native.h"
#include "engine/io/prefs.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/particles.h"
#include "engine/ui/scroll_view.h"
#include "engine/widgets.h"

namespace engine {

namespace {

// After a long pause, such as a dragged window, the game goes on from where it was.
constexpr double kLongestFrameSeconds = 0.25;
// The C library's starting value.
constexpr int kOwnMappingBytes = 128 * 1024;
// Enough that the drawing thread and a rasteriser rarely wait for each other.
constexpr int kHeaps = 2;

constinit std::atomic<Runtime*> current = nullptr;

// Runs while Impl's first member is initialised, so the seed is filled in before Random
// dereferences it and the data folder is prepared before Prefs receives it.
RuntimeOptions WithDefaults(RuntimeOptions options) {
    if (options.assetsDir.empty()) {
        options.assetsDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    }
    if (!options.seed) options.seed = std::random_device()();
    PrepareDataDir(options.dataDir);
    return options;
}

// The list is emptied before the first hook runs. A hook that registers another adds it to the new
// list, where it waits for the next LoadScene.
void RunAll(std::vector<Action>& hooks) {
    for (const Action& hook : std::exchange(hooks, {})) RunGuarded(hook);
}

}  // namespace

struct Runtime::Impl {
    explicit Impl(RuntimeOptions given) : options(WithDefaults(std::move(given))) {
        log.SetQuiet(options.quietLog);
    }

    const RuntimeOptions options;
    Log log;
    Clock clock{options.manualClockMillis};
    Random random{*options.seed};
    Prefs prefs{options.dataDir};
    Display display{options};
    Audio audio{options.headless};
    Http http;
    Native native;
    Input input;
    Scene scene;

    std::vector<Action> beforeSceneLoad, afterSceneLoad, endOfRun;
    int framesPerSecond = 60;
    bool focused = true, quitRequested = false, quitting = false;
};

Runtime::Runtime(RuntimeOptions options) {
    if (current) throw std::logic_error("there is a runtime already");
    // Pictures come and go in blocks of megabytes. Left to itself, the C library raises this threshold after
    // the first is freed and keeps later ones in heaps it never gives back; fixed, each goes back when freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // Each thread that rasterises would otherwise get a heap of its own, and each keeps what it has freed.
    mallopt(M_ARENA_MAX, kHeaps);
    impl_ = std::make_unique<Impl>(std::move(options));
    current = this;
    try {
        OpenFonts();
    } catch (...) {
        // A constructor that throws gets no destructor call. Left set, the pointer would dangle
        // and make every later Runtime throw.
        current = nullptr;
        throw;
    }
    RegisterComponents<Button, Canvas, Column, FitContent, FitHeight, FitWidth, Grid, Image, InputField, Mask,
                       Particles, Ring, Row, Scrollbar, ScrollView, Text, Toggle>();
}

Runtime::~Runtime() {
    impl_->quitting = true;
    // The scene goes first, so components can still use whatever the end-of-run clean-ups release.
    impl_->scene.Quit();
    MarkDead();
    // Last registered, first run. Each clean-up leaves the list before it is called, so it may
    // register another, which this loop then runs too.
    while (!impl_->endOfRun.empty()) {
        const Action cleanUp = std::move(impl_->endOfRun.back());
        impl_->endOfRun.pop_back();
        cleanUp();
    }
    current = nullptr;
}

void detail::AtEndOfRun(std::function<void()> cleanUp) {
    Rt().impl_->endOfRun.push_back(std::move(cleanUp));
}

// clang-format off
Runtime* Runtime::Current() { return current; }
const RuntimeOptions& Runtime::options() const { return impl_->options; }
Audio& Runtime::audio() { return impl_->audio; }
Clock& Runtime::clock() { return impl_->clock; }
Display& Runtime::display() { return impl_->display; }
Http& Runtime::http() { return impl_->http; }
Input& Runtime::input() { return impl_->input; }
Log& Runtime::log() { return impl_->log; }
Native& Runtime::native() { return impl_->native; }
Prefs& Runtime::prefs() { return impl_->prefs; }
Random& Runtime::random() { return impl_->random; }
Scene& Runtime::scene() { return impl_->scene; }
Vec2 Runtime::screenSize() const { return impl_->display.size(); }
void Runtime::Quit() { impl_->quitRequested = true; }
bool Runtime::quitRequested() const { return impl_->quitRequested; }
bool Runtime::isQuitting() const { return impl_->quitting; }
// clang-format on

void Runtime::BeforeSceneLoad(Action hook) {
    impl_->beforeSceneLoad.push_back(std::move(hook));
}

void Runtime::AfterSceneLoad(Action hook) {
    impl_->afterSceneLoad.push_back(std::move(hook));
}

// Each hook runs for one load only: a second call runs just those registered since. An empty path
// still runs both lists.
void Runtime::LoadScene(std::string_view templatePath) {
    RunAll(impl_->beforeSceneLoad);
    if (!templatePath.empty()) Instantiate(templatePath);
    RunAll(impl_->afterSceneLoad);
}

void Runtime::Step(double seconds) {
    clock().BeginFrame(seconds);
    native().Poll();
    http().Poll();
    scene().RunFirstFrameHooks();
    scene().RunFixedSteps(clock().delta());
    scene().RunFrameHooks();
    // Routines and tweens come before the late hooks, so layout works with the values they set in
    // this frame.
    ResumeRoutines();
    UpdateTweens();
    scene().RunLateHooks();
    ResumeEndOfFrameRoutines();
    scene().EndFrame();
}

void Runtime::Run() {
    using WallClock = std::chrono::steady_clock;
    WallClock::time_point last = WallClock::now(), due = last;
    while (!quitRequested()) {
        const WallClock::time_point now = WallClock::now();
        display().PollEvents();
        // The exchange yields the previous frame's time while storing this one. A pause of 3
        // seconds is passed on as 0.25.
        Step(std::min(std::chrono::duration<double>(now - std::exchange(last, now)).count(),
                      kLongestFrameSeconds));
        display().Draw();
        display().Present();
        // At 60 frames per second the period is about 16.7 ms. A frame done after 5 ms sleeps for
        // the other 11.7; one that took 40 moves due to the present, so no burst of short frames
        // follows to catch up.
        due = std::max(due + std::chrono::nanoseconds(std::nano::den / impl_->framesPerSecond),
                       WallClock::now());
        std::this_thread::sleep_until(due);
    }
}

void Runtime::SetTargetFrameRate(int framesPerSecond) {
    // Run divides by this value, so zero and negative rates become 1.
    impl_->framesPerSecond = std::max(framesPerSecond, 1);
}

void Runtime::SetFocus(bool focused) {
    // Repeated reports of the same state run no hooks. The state starts as focused, so a first
    // call with true does nothing.
    if (focused != std::exchange(impl_->focused, focused)) scene().RunFocusHooks(focused);
}

}  // namespace engine
