// The real programs, started as a player or a script would start them.

#include <csignal>
#include <thread>

#include "engine/io/files.h"
#include "support/local_server.h"
#include "support/process.h"
#include "support/puzzle_test.h"

namespace {

namespace fs = std::filesystem;
using support::Process, support::Program;
using testing::HasSubstr, testing::MatchesRegex, testing::StartsWith;

// Starts the built programs as child processes and judges them from outside: by the lines they
// print, their exit status, their error text and the files they leave. The command-line tests use
// a fresh temporary directory as XDG_DATA_HOME, so what a run writes there can be checked
// afterwards. The window test lets an in-process game find the places to press, quits it, then
// starts the real program on a virtual X display and clicks until the save file shows the shot.
class CommandLineTest : public testing::Test {
protected:
    std::string File(const std::string& name, std::string_view content) {
        engine::ReplaceFile(dir.path() / name, content);
        return dir.path() / name;
    }
    Process Drive(std::vector<std::string> arguments = {}) {
        arguments.insert(arguments.begin(), Program("blockmerge-drive"));
        return Process(arguments, {"XDG_DATA_HOME=" + dir.path().string()});
    }

    const engine::TempDir dir;
    const fs::path dataDir = dir.path() / "blockmerge";
};

TEST_F(CommandLineTest, WhatCannotStartGetsOneLineAndStatusTwo) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--size", "0x0"}, "--size"},
        {{"--size", "540"}, "--size"},
        {{"--seed", "many"}, "--seed"},
        {{"--sample", "G"}, "--sample"},
        {{"--app-config", "/no/such/file"}, "/no/such/file"},
        {{"--app-config", dir.path()}, "--app-config"},
        {{"--app-config", File("cut", R"({"version": )")}, "not a JSON object"},
        {{"--app-config", File("list", "[]")}, "not a JSON object"},
        {{"--app-config", File("mistyped", R"({"localizedConfigs": 7})")}, "localizedConfigs"},
        {{"--app-config", File("phone", R"({"desktop": {"weChat": 5}})")}, "desktop"},
        // These are closed to the superuser too.
        {{"--data-dir", File("plain", "") + "/data"}, "plain/data"},
        {{"--data-dir", "/proc"}, "/proc"},
    };
    for (const char* program : {"blockmerge", "blockmerge-drive"}) {
        // The copy leaves cases as it is for the second program, while the program's path is put
        // in front of command.
        for (auto [command, culprit] : cases) {
            command.insert(command.begin(), Program(program));
            SCOPED_TRACE(testing::PrintToString(command));
            Process process(command, {"XDG_DATA_HOME=" + dir.path().string(), "SDL_VIDEODRIVER=dummy",
                                      "SDL_AUDIODRIVER=dummy"});
            ASSERT_EQ(process.ReadLine(), std::nullopt);
            ASSERT_EQ(process.Finish(), 2);
            // The pattern has to match the whole text, so it admits exactly one line; both
            // programs sign it blockmerge.
            EXPECT_THAT(process.errors(), MatchesRegex("blockmerge: [^\n]+\n"));
            EXPECT_THAT(process.errors(), HasSubstr(culprit));
        }
    }
}

TEST_F(CommandLineTest, TheDriverAnswersEachCommandWithOneLine) {
    const std::string picture = dir.path() / "shot.png";
    // One process answers the whole list in order, so an error must leave the driver able to take
    // the next command. The answers are patterns for the whole line: a plain ok allows nothing
    // after it.
    const std::pair<std::string, std::string> dialogue[] = {
        {"until StartPanel/play", "ok"},
        {"wait 0.5", "ok"},
        {"windows", "ok .*StartPanel.*"},
        {"text StartPanel/play", "ok .+"},
        {"screenshot " + picture, "ok"},
        {"screenshot /proc/shot.png", "error .+"},
        {"tap StartPanel/nothing", "error .*StartPanel/nothing.*"},
        {"tap GamePanel/propButtons[2]", "error .*hidden.*"},
        {"until SettingPanel", "error .*SettingPanel.*"},
        {"shoot 5", "error .+"},
        {"type abc", "error .+"},
        {"wait -1", "error .+"},
        {"wait soon", "error .+"},
        {"dance", "error .*dance.*"},
        {"", "error .+"},
        {"quit", "ok"},
    };
    Process drive = Drive({"--size", "360x640", "--seed", "3"});
    for (const auto& [command, answer] : dialogue)
        EXPECT_THAT(drive.Ask(command), MatchesRegex(answer)) << command;
    EXPECT_EQ(drive.ReadLine(), std::nullopt);
    EXPECT_EQ(drive.Finish(), 0) << drive.errors();

    // A PNG gives its width and height from byte 16 on.
    EXPECT_EQ(engine::ReadFile(picture).value().substr(16, 8), std::string("\0\0\x01\x68\0\0\x02\x80", 8));
    EXPECT_TRUE(fs::exists(dataDir / "sandbox"));
}

TEST_F(CommandLineTest, AGameBegunAsSoonAsPlayAppearsGoesOn) {
    Process drive = Drive();
    for (const char* command : {"until StartPanel/play", " tap  StartPanel/play\r", "wait 2"})
        ASSERT_EQ(drive.Ask(command), "ok") << command;
    EXPECT_THAT(drive.Ask("windows"), HasSubstr("GamePanel"));
}

TEST_F(CommandLineTest, WithAConfigurationAddressTheSandboxNeverStarts) {
    // Atomic because the handler runs on a server thread, and declared before the server so that
    // it outlives it.
    std::atomic<int> asked = 0;
    support::LocalServer server;
    server.Get("/config", [&](const httplib::Request&, httplib::Response& reply) {
        ++asked;
        reply.set_content(R"({"configs": [{"redPacketConfig": {"isOpenRedEnvelope": true}}]})", "text/plain");
    });
    // Doubled braces come out of the format as single ones; the lone pair takes the address, known
    // only once the server has started.
    const std::string config = fmt::format(
        R"({{"localizedConfigs": [{{"lang": "cn", "configURL": "http://{}/config"}}]}})", server.Start());

    Process drive = Drive({"--app-config", File("real.json", config)});
    EXPECT_EQ(drive.Ask("until StartPanel/play"), "ok");
    EXPECT_EQ(drive.Finish(), 0) << drive.errors();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(fs::exists(dataDir));
    EXPECT_FALSE(fs::exists(dataDir / "sandbox"));
}

class RealWindowTest : public support::PuzzleTest {
protected:
    // The driven run, the real window and Click share this size, so a place found in the first
    // fits the second without scaling.
    static constexpr glm::ivec2 kSize{360, 640};

    RealWindowTest() { options.runtime.screenSize = kSize; }

    std::string Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "xdotool");
        return Process(arguments, {display}).ReadLine().value_or("");
    }
    // Engine positions count y from the bottom and X from the top, so y 100 in this window of 640
    // is clicked at 540.
    void Click(const std::string& window, engine::Vec2 pixels) {
        Xdotool({"mousemove", "--window", window, std::to_string(std::lround(pixels.x)),
                 std::to_string(std::lround(kSize.y - pixels.y)), "click", "1"});
    }

    // The window runs on the wall clock.
    static bool Eventually(Process& game, const std::function<bool()>& attempt) {
        using namespace std::chrono;
        // Stops early if the game exits, so a crash fails at once and not after two minutes.
        for (const auto limit = steady_clock::now() + 2min;
             steady_clock::now() < limit && game.IsRunning();) {
            if (attempt()) return true;
            std::this_thread::sleep_for(100ms);
        }
        return false;
    }

    std::string display;
};

TEST_F(RealWindowTest, ThePointerPressesPlayAndShoots) {
    // A driven run finds the places to press, and leaves a game in progress.
    constexpr int kColumn = 3;
    const engine::Vec2 play = drive().Get("StartPanel/play").ScreenRect().center();
    Play({{9}}, 1);
    const engine::Vec2 column = panel().CellOnScreen(kColumn, 0);
    Quit();

    // With -displayfd 1 the server picks a free display number and prints it once it accepts
    // clients, so reading that line is also the wait for it. Without -noreset it would reset each
    // time its last client leaves.
    Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"});
    const std::optional<std::string> number = server.ReadLine();
    ASSERT_TRUE(number) << server.errors();
    display = "DISPLAY=:" + *number;

    // With a real display the game tries the GL driver, which keeps a block past its unloading, where the
    // leak checker can no longer tell whose it is; the in-process tests check the game's own memory.
    Process game(
        {Program("blockmerge"), "--data-dir", dataDir(), "--size", fmt::format("{}x{}", kSize.x, kSize.y)},
        {display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "LSAN_OPTIONS=detect_leaks=0"});
    std::string window;
    const auto findWindow = [&] {
        return !(window = Xdotool({"search", "--onlyvisible", "--name", "."})).empty();
    };
    // Each try clicks both places, since the test cannot tell which screen is up: one try's click
    // on play opens the board, and a later try's click on the column shoots. A saved block in
    // column 3 is the proof.
    const auto shoot = [&] {
        Click(window, column);
        Click(window, play);
        const auto save = game::ReadSave(dataDir() / game::GamePlayLoadType::kSaveFileName);
        return save && std::ranges::count(save->load, kColumn, &game::Index::x) > 0;
    };
    EXPECT_TRUE(Eventually(game, [&] { return findWindow() && shoot(); })) << game.errors();

    // With no window manager to close the window, the signal stands in: both arrive as the same event.
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Finish(), 0) << game.errors();
    // The display goes last, because the game still needs it while it shuts down.
    server.Signal(SIGTERM);
    server.Finish();
}

}  // namespace
