/*
 * Turns the command line into Options and hands them to the program's body. The parsing helpers
 * check values while the parser runs and throw on bad input, and RunProgram catches their
 * exceptions together with those of the body. Everything that can throw therefore ends in the same
 * place, as an exit status.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/io/files.h"
#include "engine/io/json.h"

namespace app {

namespace {

constexpr int kCannotStart = 2;
// Both limits are themselves allowed.
constexpr int kSmallestSide = 180, kLargestSide = 4096;

std::filesystem::path DefaultDataDir() {
    const char *dataHome = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    // A variable that is set but empty counts as missing. With only HOME=/h the result is
    // "/h/.local/share/blockmerge".
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "blockmerge";
    if (home && *home) return std::filesystem::path(home) / ".local/share/blockmerge";
    throw engine::StartupError("there is no home folder; give --data-dir");
}

glm::ivec2 ParseSize(const std::string& text) {
    glm::ivec2 size(0);
    char extra = 0;
    // The %c catches trailing characters: "720x1280" converts two items, but "720x1280p" converts
    // three and is refused. At most five characters are read per side, so the numbers can't
    // overflow. The clamp changes a size that is out of range, and the comparison notices it.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) != 2 ||
        size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw engine::StartupError(fmt::format("--size: \"{}\" is not WxH with sides of {} to {}", text,
                                               kSmallestSide, kLargestSide));
    }
    return size;
}

std::string ReadAppConfig(const std::string& file) {
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) throw engine::StartupError("--app-config: cannot read " + file);
    // The text is parsed here only to check it, so that the error can name the option and the
    // file. The text itself is returned, and Application parses it again.
    const std::optional<engine::Json> json = engine::Json::TryParse(*text);
    if (!json || !json->IsObject())
        throw engine::StartupError("--app-config: " + file + " is not a JSON object");
    return *text;
}

}  // namespace

Options RepeatableOptions(const std::filesystem::path& dataDir) {
    // A manual clock starts from this value, so times shown on the screen are the same in each
    // run.
    constexpr int64_t kMidMorningInChina = 1'700'013'600'000;  // 2023-11-15 02:00 UTC
    return {.runtime = {.dataDir = dataDir,
                        .seed = 1,
                        .headless = true,
                        .manualClockMillis = kMidMorningInChina,
                        .quietLog = true}};
}

int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(Options)>& body) {
    Options options;
    CLI::App parser(description);
    parser
        .add_option("--data-dir", options.runtime.dataDir,
                    "The data folder; default $XDG_DATA_HOME/blockmerge")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--app-config", [&](const auto& file) { options.appConfig = ReadAppConfig(file); },
            "A JSON object whose keys replace those of the packaged app configuration")
        ->type_name("FILE");
    parser
        .add_option_function<std::string>(
            "--size", [&](const auto& text) { options.runtime.screenSize = ParseSize(text); },
            "The screen size in pixels")
        ->type_name("WxH");
    parser.add_option("--seed", options.runtime.seed, "Makes the random numbers repeatable")->type_name("N");
    parser
        .add_option("--sample", options.sample,
                    "The reward layer's sample host, as a player of this strategy")
        ->check(CLI::IsMember({"A", "B", "C", "D", "E", "F"}))
        ->type_name("LETTER");
    try {
        parser.parse(argc, argv);
        // Looked up only after parsing, so that --data-dir works even where there is no home
        // folder.
        if (options.runtime.dataDir.empty()) options.runtime.dataDir = DefaultDataDir();
        body(std::move(options));
        return 0;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too. It must be caught before std::exception,
        // its base class, or it would be reported as a failure.
        return parser.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "blockmerge: {}\n", error.what());
        return kCannotStart;
    }
}

}  // namespace app
