#pragma once

#include <string>

namespace framework {

// As a person would write it: "0.3", "20". Digits that are only rounding noise are left out.
std::string PlainNumber(double value);
std::string PlainNumber(float value);

// With exactly this many decimals, halves rounded away from zero: "1.50".
std::string FixedNumber(double value, int decimals);

}  // namespace framework
