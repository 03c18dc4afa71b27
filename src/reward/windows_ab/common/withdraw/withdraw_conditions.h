#pragma once

// What a tier still asks of the player. The strategy's own rules come first; too small a balance overrides
// them. This only spares the player a refusal: the server decides.

#include <optional>
#include <string>

#include "reward/core/state/table_rows.h"

namespace reward {

struct ChosenTier {
    NewCash1Template row;
    int position = 0;  // in the cash page
    std::string amountText;
    std::string weeklyWait;  // "3天" until a weekly tier comes back; otherwise empty
};

struct WithdrawConditions {
    struct Note {
        std::string title, text;
    };
    struct ClockIn {
        std::string title, today, progressText;
        float progress = 0;
        bool isDone = false;
    };

    std::string cashTips;      // what stands in the way; empty when the tier may be requested
    bool isExplained = false;  // the note and the clock-in are for showing
    std::optional<Note> note;
    std::optional<ClockIn> clockIn;
    std::optional<std::string> description;  // the small print
};

WithdrawConditions ConditionsOf(const ChosenTier& tier);

}  // namespace reward
