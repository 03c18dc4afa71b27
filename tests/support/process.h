#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/temp_dir.h"

namespace support {

// One of the programs that are built beside the tests.
std::string Program(const std::string& name);

// A child process, talked to by lines. It is killed with this object, or when the test program dies.
class Process {
public:
    // The settings ("NAME=value") are added to the environment.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& settings = {});
    Process(const Process&) = delete;
    ~Process();

    void WriteLine(const std::string& line);
    // None at the end of the output, or when it stays silent for minutes.
    std::optional<std::string> ReadLine();
    std::string Ask(const std::string& line);

    void Signal(int number);
    bool IsRunning();
    // Ends its input and waits. Returns the exit status, or 128 plus the signal that ended it.
    int Finish();
    std::string errors() const;  // its standard error so far

private:
    void Reap(int flags);

    engine::TempDir dir_;
    pid_t pid_ = -1;
    int socket_ = -1;  // its standard input and output
    std::optional<int> status_;
};

}  // namespace support
