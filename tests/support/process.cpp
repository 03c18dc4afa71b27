/*
 * Starts a program with one socket as both its input and output and a file for its errors, then
 * exchanges lines with it. The exit status is collected once and kept; from then on no signal is
 * sent, because the system may give the process number to another process.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/io/files.h"

namespace support {

namespace {
constexpr int kPatienceMillis = 180'000;
}

std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& settings) {
    command.insert(command.begin(), settings.begin(), settings.end());
    // The settings end up between env and the program: {"game"} with {"A=1"} runs "/usr/bin/env
    // A=1 game". The pointers below are taken after the last insertion, which moves the strings.
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // Unlike a pipe, a socket can be written to without a signal when the child is gone.
    int ends[2];
    // Close-on-exec keeps the parent's end out of the child, which would otherwise never see its
    // input end. The copies made by dup2 stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw std::runtime_error("no socket");
    const int errors = open((dir_.path() / "errors").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(errors, STDERR_FILENO);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    close(errors);
    close(ends[1]);
    socket_ = ends[0];
    if (pid_ < 0) throw std::runtime_error("cannot start " + command.back());
}

Process::~Process() {
    Signal(SIGKILL);
    Reap(0);
    close(socket_);
}

void Process::WriteLine(const std::string& line) {
    const std::string text = line + "\n";
    send(socket_, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> Process::ReadLine() {
    std::string line;
    pollfd output{.fd = socket_, .events = POLLIN};
    // Reads single bytes so that nothing after the newline is taken from the next call. The time
    // limit starts afresh with each byte, and an unfinished last line is dropped.
    for (char c = 0; poll(&output, 1, kPatienceMillis) > 0 && read(socket_, &c, 1) == 1; line += c) {
        if (c == '\n') return line;
    }
    return std::nullopt;
}

std::string Process::Ask(const std::string& line) {
    WriteLine(line);
    const std::optional<std::string> answer = ReadLine();
    return answer ? *answer : "no answer; its log: " + errors();
}

void Process::Signal(int number) {
    if (!status_) kill(pid_, number);
}

bool Process::IsRunning() {
    Reap(WNOHANG);
    return !status_;
}

int Process::Finish() {
    shutdown(socket_, SHUT_WR);
    Reap(0);
    return status_.value_or(-1);
}

void Process::Reap(int flags) {
    int status = 0;
    if (status_ || waitpid(pid_, &status, flags) != pid_) return;
    // A child killed by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::errors() const {
    return engine::ReadFile(dir_.path() / "errors").value_or("");
}

}  // namespace support
