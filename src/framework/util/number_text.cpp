#include "framework/util/number_text.h"

#include <fmt/format.h>

#include <cmath>

namespace framework {

std::string PlainNumber(double value) {
    return fmt::format("{:.15g}", value);
}

std::string PlainNumber(float value) {
    return fmt::format("{:.7g}", value);
}

std::string FixedNumber(double value, int decimals) {
    // A half such as 1.005 is stored a hair below itself.
    constexpr double kNudge = 1 + 1e-15;
    const double scale = std::pow(10, decimals);
    return fmt::format("{:.{}f}", std::round(value * scale * kNudge) / scale + 0.0, decimals);
}

}  // namespace framework
