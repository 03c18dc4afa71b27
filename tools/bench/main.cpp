// Frame, opening and start-up costs on the software renderer. Compare each with frame/floor.

#include <unistd.h>

#include <chrono>
#include <cstdio>

#include "app/showcase/game_showcases.h"
#include "engine/gfx/display.h"
#include "engine/io/temp_dir.h"
#include "floor.h"
#include "framework/ui/game_ui_manager.h"
#include "game/game_manager.h"
#include "game/play/game_panel.h"

namespace bench {

namespace {

using engine::Rt;
using framework::UI;

// A window is measured over its first second, which includes its opening animation.
constexpr int kWindowFrames = app::Driver::kFramesPerSecond;
// The canvas's own size, which is a common phone's, and half of it.
constexpr glm::ivec2 kScreenSizes[] = {{1080, 1920}, {540, 960}};
// Taken from the list above, so the benchmarks that run at one size only can be set beside the
// frame benchmarks of that size.
constexpr glm::ivec2 kSmallScreen = kScreenSizes[1];

app::Options MakeOptions(const engine::TempDir& dataDir, glm::ivec2 screenSize) {
    app::Options options = app::RepeatableOptions(dataDir.path());
    options.runtime.screenSize = screenSize;
    options.configPatch = R"({"popInterval": 1e9})";
    return options;
}

// The real game, logged in, on a full board that one shot into the middle column sets off.
class Game {
public:
    explicit Game(glm::ivec2 screenSize) : application_(MakeOptions(dataDir_, screenSize)) {
        application_.Start();
        driver_.Wait(4);
        // One level pass is reported, and no more offers come after it.
        SetUpBoard();
        driver_.Shoot(2);
        driver_.Wait(6);
        SetUpBoard();
        // Draws once here, so that work done only by a first draw stays out of the measurements.
        Draw();
    }

    // Starts from the home screen with no window open, whatever went before. No two touching cells
    // of the board hold the same number, and the middle column counts down from 5 to 1.
    void SetUpBoard() {
        UI().CloseAllUI();
        game::GameManager::Instance()->ToHome();
        driver_.Wait(1);
        app::PlayBoard(driver_,
                       {{7, 9, 7, 9, 7, 9},
                        {8, 10, 8, 10, 8, 10},
                        {5, 4, 3, 2, 1},
                        {10, 8, 10, 8, 10, 8},
                        {9, 7, 9, 7, 9, 7}},
                       1);
        driver_.Wait(0.5);
    }
    // Call it inside the benchmark loop, while the timer runs. Once the board has come to rest, it
    // sets up a new one with the timer paused, because that steps through 1.5 seconds of play. It
    // doesn't wait after the shot, so the timed frames begin with the chain.
    void KeepChainRunning(benchmark::State& state) {
        if (game::GameManager::Instance()->game->IsBusy()) return;
        state.PauseTiming();
        SetUpBoard();
        driver_.Shoot(2);
        state.ResumeTiming();
    }

    // Advances by one fixed frame, however long the last one really took, so the amount of play
    // per iteration doesn't depend on the machine's speed.
    static void Update() { Rt().Step(1.0 / app::Driver::kFramesPerSecond); }
    static void Draw() {
        Rt().display().Draw();
        Rt().display().Present();
    }

private:
    // The order matters: the application is built with this directory's path and the driver with
    // the application. Members are destroyed in reverse, so the directory goes last.
    engine::TempDir dataDir_;
    app::Application application_;
    app::Driver driver_{application_};
};

double SecondsOf(const engine::Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds a new game for each call, outside the timed part, so that the window has not been opened
// before in that game. The time covers opening it, one update and one draw.
double FirstOpeningSeconds(const std::string& window, glm::ivec2 screenSize) {
    Game game(screenSize);
    return SecondsOf([&] {
        UI().OpenUI(window);
        Game::Update();
        Game::Draw();
    });
}

double FrameSeconds(const std::string& window, glm::ivec2 screenSize) {
    Game game(screenSize);
    UI().OpenUI(window);
    // The first update and draw happen before the timer starts, which leaves the cost of opening
    // out of the average.
    Game::Update();
    Game::Draw();
    return SecondsOf([] {
               for (int frame = 0; frame < kWindowFrames; ++frame) {
                   Game::Update();
                   Game::Draw();
               }
           }) /
           kWindowFrames;
}

// Tries every registered window once, and then measures the costliest.
void MeasureHeaviest(benchmark::State& state,
                     double (*seconds)(const std::string& window, glm::ivec2 screenSize),
                     glm::ivec2 screenSize) {
    // The game lives only inside this lambda, so it is gone before the measuring function builds
    // its own. The names are returned by value and outlast it.
    const std::vector<std::string> windows = [&] {
        const Game game(screenSize);
        return framework::RegisteredWindows();
    }();
    std::pair<double, std::string> heaviest;
    for (const std::string& window : windows)
        heaviest = std::max(heaviest, {seconds(window, screenSize), window});
    state.SetLabel(heaviest.second);
    // Reports only the seconds that were measured, not the far longer time spent on building a
    // game for each iteration.
    for (auto _ : state) state.SetIterationTime(seconds(heaviest.second, screenSize));
}

void Play(benchmark::State& state, bool draw, glm::ivec2 screenSize) {
    Game game(screenSize);
    for (auto _ : state) {
        game.KeepChainRunning(state);
        Game::Update();
        if (draw) Game::Draw();
    }
}

constexpr const char* kLaunchOption = "--draw-first-frame";

// Says so on standard output once the first frame is drawn.
int DrawFirstFrame() {
    const engine::TempDir dataDir;
    app::Application application(MakeOptions(dataDir, kSmallScreen));
    application.Start();
    Game::Update();
    Game::Draw();
    std::puts("drawn");
    // A pipe is buffered, so without the flush the word would leave only at exit, after the
    // application is torn down. The result, 0 on success, becomes the exit status.
    return std::fflush(stdout);
}

// In a process of its own, so that loading the program and its libraries counts.
void FirstFrame(benchmark::State& state) {
    // The command runs in a shell, where /proc/self would no longer mean this program, hence the
    // process number. With exec the program replaces the shell.
    const std::string command = fmt::format("exec /proc/{}/exe {}", getpid(), kLaunchOption);
    for (auto _ : state) {
        FILE* child = nullptr;
        state.SetIterationTime(SecondsOf([&] {
            child = popen(command.c_str(), "r");
            // The first byte marks the drawn frame and stops the clock. The child's shutdown falls
            // to pclose, outside the timed part. End of file means that it quit without drawing.
            if (!child || std::fgetc(child) == EOF) state.SkipWithError("no frame was drawn");
        }));
        if (child) pclose(child);
    }
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    using benchmark::RegisterBenchmark;
    constexpr int kLaunches = 10;
    // Handled before the benchmark library is set up, so that the child's measured start contains
    // none of that work.
    if (argc == 2 && argv[1] == std::string_view(kLaunchOption)) return DrawFirstFrame();

    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    for (const glm::ivec2 size : kScreenSizes) {
        const std::string name = fmt::format("/{}x{}", size.x, size.y);
        RegisterBenchmark(("frame/floor" + name).c_str(), DrawFloor, size.x, size.y);
        RegisterBenchmark(("frame/play" + name).c_str(), Play, true, size);
        // The fixed count keeps the library from choosing one by trial runs, each of which would
        // go through all the windows again.
        RegisterBenchmark(("frame/heaviest_window" + name).c_str(), MeasureHeaviest, FrameSeconds, size)
            ->UseManualTime()
            ->Iterations(kLaunches);
    }
    RegisterBenchmark("update/play", Play, false, kSmallScreen)->Iterations(5000);
    RegisterBenchmark("open/heaviest_window", MeasureHeaviest, FirstOpeningSeconds, kSmallScreen)
        ->UseManualTime()
        ->Iterations(kLaunches);
    RegisterBenchmark("start/first_frame", FirstFrame)->UseManualTime()->Iterations(kLaunches);
    benchmark::RunSpecifiedBenchmarks();
}
