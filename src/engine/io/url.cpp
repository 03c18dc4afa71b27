#include "engine/io/url.h"

#include <SDL.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "engine/runtime.h"

extern char** environ;

namespace engine {
namespace {

constinit PerRun<std::vector<std::string>> openedUrls;

// Anything but a web address is logged and goes no further.
bool Refused(std::string_view url) {
    if (IsWebAddress(url)) return false;
    LogWarning("Not a web address: " + std::string(url));
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    const std::string text(url);
    const bool web =
        SDL_strncasecmp(text.c_str(), "http://", 7) == 0 || SDL_strncasecmp(text.c_str(), "https://", 8) == 0;
    return web && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

bool OpenUrl(std::string_view url) {
    if (!Rt().options().headless) return OpenWith(url, "xdg-open");
    if (Refused(url)) return false;
    openedUrls->push_back(std::string(url));
    return true;
}

bool OpenWith(std::string_view url, const std::string& opener) {
    if (Refused(url)) return false;
    std::string program = opener, address(url);
    char* arguments[] = {program.data(), address.data(), nullptr};

    // The opener must not read the game's input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        LogWarning("Cannot run " + opener + " for " + address);
        return false;
    }
    // Some openers stay until the browser closes, so nothing waits for them but this.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

const std::vector<std::string>& OpenedUrls() {
    return *openedUrls;
}

std::string UrlEncode(std::string_view text) {
    // To curl a length of 0 means "up to the terminator".
    if (text.empty()) return {};
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return encoded ? encoded.get() : "";
}

}  // namespace engine
