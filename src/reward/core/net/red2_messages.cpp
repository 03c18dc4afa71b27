/*
 * Gives the bubble request its strategy-dependent path and books the balance after a task reward.
 */
#include "reward/core/net/red2_messages.h"

#include "reward/core/state/gc_new_login.h"

namespace reward {

std::string CGBubbleRed::GetPath() const {
    return (IsStrategy("C") ? "c/" : "") + CGBase::GetPath();
}

void GCRed2GetTaskReward::HandleResult() const {
    // A failed claim changes neither balance, so the zero defaults of its reply are not stored.
    if (!result) return;
    if (bonusType != 0) {
        account().SetCurrentGold(currentGold, false);
    } else {
        account().SetCurrentMoney(currentMoney, false);
    }
}

}  // namespace reward
