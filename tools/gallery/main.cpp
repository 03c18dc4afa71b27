// Writes a picture of every screen and window, and reports what is wrong with their layouts.

#include <CLI/CLI.hpp>

#include "app/showcase/showcase.h"

// Exits with 0 when no layout has a fault, 1 when some do, and 2 on an exception, which includes a
// bad command line.
int main(int argc, char** argv) try {
    std::filesystem::path folder;
    // Every name starts with the empty prefix, so all are visited unless names are given.
    std::vector<std::string> prefixes{""};
    std::array<int, 2> size{540, 960};
    CLI::App parser("Writes DIR/<ClassName>.png for every screen and window.");
    parser.add_option("DIR", folder)->required();
    parser.add_option("NAME", prefixes, "Only those whose names start with one of these");
    parser.add_option("--size", size, "The screen size in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(180, 4096));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return parser.exit(help);
    }

    std::filesystem::create_directories(folder);
    bool flawless = true;
    for (const app::Showcase& showcase : app::AllShowcases()) {
        if (std::ranges::none_of(prefixes,
                                 [&](const auto& prefix) { return showcase.name.starts_with(prefix); }))
            continue;
        const auto save = [&](app::Driver& driver) { driver.Screenshot(folder / (showcase.name + ".png")); };
        for (const std::string& fault : app::VisitShowcase(showcase, {size[0], size[1]}, save)) {
            fmt::print(stderr, "{}: {}\n", showcase.name, fault);
            // Carries on after a fault, so one run lists them all.
            flawless = false;
        }
    }
    return flawless ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "blockmerge-gallery: {}\n", error.what());
    return 2;
}
