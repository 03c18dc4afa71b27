/*
 * Compares the account's checked-in days with the tier's conditionValue0, and words the result
 * from that same test, so the text and the reached state agree.
 */
#include "reward/windows_cf/strategy_e/check_in_tier.h"

#include "reward/core/core.h"

namespace reward {

bool IsTierReached(const NewCash1Template& tier) {
    return account().totalClock >= tier.conditionValue0;
}

std::string TierConditionText(const NewCash1Template& tier) {
    const int days = tier.conditionValue0;
    if (IsTierReached(tier))
        return days == 1 ? texts().DaKaProgressPlaneTips4 : FormatText(texts().DaKaProgressPlaneTips5, days);

    const int passes = account().perClockNeedPass;
    if (days == 1) return FormatText(texts().DaKaProgressPlaneTips3, passes, PlainNumber(tier.cashAmount));
    // The added tail uses arguments 2 and 3, leaving 0 and 1 to the table's text. At 3 of 7 days
    // it reads (3/7), with the 3 in red.
    return FormatText(texts().DaKaProgressPlaneTips1 + "(<color=#FF0000>{2}</color>/{3})", passes, days,
                      account().totalClock, days);
}

}  // namespace reward
