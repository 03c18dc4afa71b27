#pragma once

// Conditions that come as text from the remote configuration. They run in a fresh Lua state that holds only
// the given values and `math`, with limits on steps and memory.

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace framework {

class EvalUtils {
public:
    using Value = std::variant<bool, int, int64_t, double, std::string>;
    using Values = std::map<std::string, Value>;

    // The expression follows "return" directly, so it begins with a blank or a bracket. Any failure is
    // reported and reads as false.
    static bool EvalExpression2(const std::string& expression, const Values& values);
    // The older language (=, <>, And, Or, Not, and RAND from 0 to 99). Throws on failure.
    static bool EvalExpression(const std::string& expression, const Values& values);
};

}  // namespace framework
