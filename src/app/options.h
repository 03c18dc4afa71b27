#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime.h"

namespace app {

struct Options {
    engine::RuntimeOptions runtime;
    std::string appConfig = "{}";  // a JSON object whose keys replace the packaged ones
    std::string sample;            // the strategy letter of the sample host; empty for the puzzle

    // For tools and tests.
    std::string scene;        // in place of the puzzle's or the sample's
    std::string configPatch;  // a JSON merge patch for the sandbox's configuration row
};

// What the tools and the tests start from: no display, a fixed date and a fixed seed.
Options RepeatableOptions(const std::filesystem::path& dataDir);

// Reads the command line and runs the body. Whatever keeps the program from starting becomes one line on
// standard error and exit status 2.
int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(Options)>& body);

}  // namespace app
