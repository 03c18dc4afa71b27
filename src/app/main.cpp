/*
 * Builds, starts and runs the puzzle inside RunProgram, which reports any startup exception.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    return app::RunProgram(argc, argv, "A five-column block-merge puzzle.", [](app::Options options) {
        app::Application application(std::move(options));
        application.Start();
        application.runtime().Run();
    });
}
