#pragma once

#include <memory>

#include "app/options.h"
#include "sandbox/sandbox.h"

namespace app {

// One run of the program, put together from all the layers.
class Application {
public:
    // Reads the configuration, starts the sandbox if no servers are configured, and registers the layers.
    // Throws when the program cannot start.
    explicit Application(Options options);
    ~Application();
    // Loads the scene. Until then a test can prepare the preferences and the sandbox.
    void Start();

    engine::Runtime& runtime() { return runtime_; }
    sandbox::Sandbox* sandbox() { return sandbox_.get(); }  // null with real servers

private:
    void Configure();

    const Options options_;
    engine::Runtime runtime_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;  // reads the runtime's clock, so it ends first
};

}  // namespace app
