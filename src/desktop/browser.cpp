#include "desktop/browser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/log.h"
#include "engine/io/url.h"

extern char** environ;

namespace desktop {

bool OpenInBrowser(const std::string& url, const std::string& opener) {
    if (!engine::IsWebAddress(url)) {
        engine::LogWarning("Not a web address: " + url);
        return false;
    }
    std::string program = opener, address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};

    // The opener must not read the game's input.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        engine::LogWarning("Cannot run " + opener + " for " + url);
        return false;
    }
    // Some openers stay until the browser closes, so nothing waits for them but this.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace desktop
