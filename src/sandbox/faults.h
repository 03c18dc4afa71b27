// The faults that tests have asked for, matched against the end of a request's path. Thread-safe.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/sandbox.h"

namespace sandbox {

struct Fault {
    enum class Kind { Refuse, Fail, Garble, Stall, Reply };

    Kind kind;
    std::string suffix;
    Repeat repeat;
    std::string body;
};

class Faults {
public:
    void Add(Fault fault);
    void Clear();
    // The fault that a request meets. After a stall, Hold returns once the faults have been cleared.
    std::optional<Fault> Meet(const std::string& path);
    void Hold(const std::string& path);
    bool IsStalling(const std::string& path) const;

private:
    std::vector<Fault>::const_iterator Find(std::string_view path) const;

    mutable std::mutex mutex_;
    std::condition_variable cleared_;
    std::vector<Fault> faults_;  // latest first
    std::set<std::string> held_;
};

}  // namespace sandbox
