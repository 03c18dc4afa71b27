/*
 * Collects the showcases and visits one at a time. AllShowcases joins the hand-written entries
 * with one plain entry for each registered window that has none of the same name. VisitShowcase
 * starts a fresh application in a temporary folder, closes the pop-ups, runs the entry's step,
 * waits, and then checks the result. Errors from the log, layout faults and exceptions all end up
 * in the same list, and an empty list means that nothing was found.
 */
#include "app/showcase/showcase.h"

#include <algorithm>
#include <mutex>
#include "app/showcase/steps.h"

#include "app/showcase/advert_showcases.h"
#include "app/showcase/common_showcases.h"
#include "app/showcase/game_showcases.h"
#include "app/showcase/strategy_a_showcases.h"
#include "app/showcase/strategy_b_showcases.h"
#include "app/showcase/strategy_c_showcases.h"
#include "app/showcase/strategy_d_showcases.h"
#include "app/showcase/strategy_e_showcases.h"
#include "app/showcase/strategy_f_showcases.h"
#include "engine/io/temp_dir.h"
#include "framework/ui/game_ui_manager.h"

namespace app {

namespace {

constexpr double kLogInSeconds = 4;

// Red2SignWindow gives B. A name with none of these prefixes, such as one that starts with Red6,
// gets the empty letter.
std::string SampleFor(std::string_view windowName) {
    for (const auto& [prefix, letter] :
         {std::pair{"Red1", "A"}, {"Red2", "B"}, {"Red3", "C"}, {"Red4", "D"}, {"Red5", "E"}}) {
        if (windowName.starts_with(prefix)) return letter;
    }
    return "";
}

// Closing one may open the next of the queue.
void ClosePopUps(Driver& driver) {
    // Each pass resets the flag and sets it again if a window was closed, so the loop ends after
    // the first pass that closes nothing.
    for (bool closed = true; std::exchange(closed, false);) {
        for (const std::string& name : framework::RegisteredWindows()) {
            const framework::WindowBase* window = framework::UI().GetUI(name);
            // Only windows with a mask count as pop-ups; the others stay open.
            if (window && window->CtrlBase() && window->CtrlBase()->m_UseMask)
                closed |= framework::UI().CloseUI(name);
        }
        if (closed) driver.Wait(0.5);
    }
}

}  // namespace

Showcases AllShowcases() {
    Showcases all;
    AddGameShowcases(all);
    AddStrategyFShowcases(all);
    AddCommonShowcases(all);
    AddStrategyAShowcases(all);
    AddStrategyBShowcases(all);
    AddStrategyCShowcases(all);
    AddStrategyDShowcases(all);
    AddStrategyEShowcases(all);
    AddAdvertShowcases(all);

    const engine::TempDir dataDir;
    // Exists so that the registered windows can be listed, and is never started. The folder is
    // declared first and therefore outlives it.
    const Application registered(RepeatableOptions(dataDir.path()));
    for (const std::string& name : framework::RegisteredWindows()) {
        // Compares whole names: Red3TigerWheelWindow-spin does not stand for Red3TigerWheelWindow,
        // which still gets an entry of its own.
        if (std::ranges::count(all, name, &Showcase::name)) continue;
        all.push_back({name, SampleFor(name), Open(name)});
    }
    std::ranges::sort(all, {}, &Showcase::name);
    return all;
}

std::vector<std::string> VisitShowcase(const Showcase& showcase, glm::ivec2 screenSize, const Step& look) {
    // The mutex and the list are declared outside the try block because the log listener refers to
    // them: they must outlive the application, which may still log while it shuts down.
    std::mutex mutex;
    std::vector<std::string> faults;
    const auto report = [&](std::string fault) {
        std::scoped_lock lock(mutex);
        faults.push_back(std::move(fault));
    };

    const engine::TempDir dataDir;
    Options options = RepeatableOptions(dataDir.path());
    options.runtime.screenSize = screenSize;
    options.sample = showcase.sample;
    try {
        Application application(options);
        // Added before Start, so that errors during start-up are reported too.
        application.runtime().log().AddListener([&](const engine::LogEntry& entry) {
            if (entry.level >= engine::LogLevel::Error) report(entry.message + " (" + entry.trace + ")");
        });
        application.Start();
        Driver driver(application);
        driver.Wait(kLogInSeconds);
        ClosePopUps(driver);
        showcase.show(driver);
        driver.Wait(showcase.settleSeconds);

        // Drops the word for the state: GamePanel-aim must show GamePanel. Without a dash the
        // whole name is used.
        if (!driver.IsVisible(showcase.name.substr(0, showcase.name.find('-')))) report("it is not on show");
        std::ranges::for_each(LayoutFaults(), report);
        if (look) look(driver);
    } catch (const std::exception& error) {
        // An exception ends the visit, but the faults found before it are kept.
        report(error.what());
    }
    return faults;
}

}  // namespace app
