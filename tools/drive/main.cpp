// The game with no display and a manual clock, played by commands on standard input.

#include <iostream>

#include "app/driver.h"

int main(int argc, char** argv) {
    const char* description =
        "Plays blockmerge by commands on standard input: wait SECONDS, until PATH, tap PATH, shoot COLUMN, "
        "type TEXT, text PATH, windows, screenshot FILE, quit.";
    return app::RunProgram(argc, argv, description, [](app::Options options) {
        options.runtime.headless = true;
        // Read once, as the starting value of the manual clock.
        options.runtime.manualClockMillis = engine::Clock(std::nullopt).NowMillis();
        app::Application application(std::move(options));
        application.Start();
        app::Driver driver(application);
        // Quitting is checked before reading, so that a quit command ends the loop without waiting
        // for another line. The end of the input ends it too.
        for (std::string line; !application.runtime().quitRequested() && std::getline(std::cin, line);) {
            // Flushes each answer, because a caller on a pipe may wait for it before sending its
            // next command.
            std::cout << driver.Execute(line) << std::endl;
        }
    });
}
