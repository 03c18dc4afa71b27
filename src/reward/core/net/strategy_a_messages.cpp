/*
 * Reads the paid amount out of the cash reply's text.
 */
#include "reward/core/net/strategy_a_messages.h"

#include <charconv>
#include <cmath>

namespace reward {

double GCCash::RedMoney() const {
    double yuan = 0;
    std::from_chars(redMoney.data(), redMoney.data() + redMoney.size(), yuan);
    // from_chars also accepts "inf" and "nan", which become 0 here.
    return std::isfinite(yuan) ? yuan : 0;
}

}  // namespace reward
