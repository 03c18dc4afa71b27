#pragma once

// One run of the program. The runtime owns the clock, the random numbers, the data folder, the network, the
// scene and every PerRun value; there is at most one at a time, reached through Rt().
//
// A frame, in order: HTTP results and native messages, first-frame hooks, fixed steps, per-frame hooks,
// routines, tweens, late hooks, layout, routines waiting for the end of the frame, and the freeing of what
// was destroyed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/per_run.h"
#include "engine/core/random.h"

namespace engine {

class Audio;
class Display;
class Http;
class Input;
class Native;
class Prefs;
class Scene;

// The program cannot start; what() is one line for the player.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RuntimeOptions {
    std::filesystem::path dataDir;
    std::filesystem::path assetsDir;  // default: "assets" beside the program
    std::string title = "blockmerge";
    std::optional<glm::ivec2> screenSize;  // in pixels; default: 9:16, fitting the display
    std::optional<uint64_t> seed;
    bool headless = false;                     // no window and no sound; draws only on request
    std::optional<int64_t> manualClockMillis;  // where a manual clock starts; none: the system's clock
    bool quietLog = false;
};

// The runtime is also the owner of whatever has to last for the whole run.
class Runtime : public Object {
public:
    static constexpr double kFixedStepSeconds = 0.02;

    explicit Runtime(RuntimeOptions options);  // throws StartupError
    ~Runtime() override;                       // runs the quit hooks, then destroys the scene

    static Runtime* Current();

    const RuntimeOptions& options() const;
    const std::filesystem::path& dataDir() const { return options().dataDir; }
    const std::filesystem::path& assetsDir() const { return options().assetsDir; }

    Audio& audio();
    Clock& clock();
    Display& display();
    Http& http();
    Input& input();
    Log& log();
    Native& native();
    Prefs& prefs();
    Random& random();
    Scene& scene();

    Vec2 screenSize() const;  // in pixels

    // Load-time hooks run around the creation of the first scene's objects. The empty path is an empty scene.
    void BeforeSceneLoad(Action hook);
    void AfterSceneLoad(Action hook);
    void LoadScene(std::string_view templatePath);

    // Runs one frame without drawing it.
    void Step(double seconds);
    // Runs and draws frames in real time until the program quits.
    void Run();
    void SetTargetFrameRate(int framesPerSecond);
    void SetFocus(bool focused);

    // Asks the program to end after this frame.
    void Quit();
    bool quitRequested() const;
    // True from the quit hooks on.
    bool isQuitting() const;

private:
    friend void detail::AtEndOfRun(std::function<void()> cleanUp);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

inline Runtime& Rt() {
    return *Runtime::Current();
}

}  // namespace engine
