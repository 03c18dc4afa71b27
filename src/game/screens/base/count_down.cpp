/*
 * Splits seconds into clock fields, so 3725 shows as 01, 02 and 05; hours do not wrap at 24.
 */
#include "game/screens/base/count_down.h"

#include <fmt/format.h>

namespace game {

void ShowClock(int seconds, Text& hh, Text& mm, Text& ss) {
    hh.SetText(fmt::format("{:02}", seconds / 3600));
    mm.SetText(fmt::format("{:02}", seconds / 60 % 60));
    ss.SetText(fmt::format("{:02}", seconds % 60));
}

}  // namespace game
