#pragma once

// The request behind both wheels and the slot machine. What a reply pays goes into the account at once and
// silently, so that no animation can later write an old balance over a newer one.

#include "reward/core/net/red3_messages.h"
#include "reward/core/prelude.h"

namespace reward {

// The cells won on either wheel.
std::vector<SingleDrawTemplate> PrizesOf(const GCRed3Lottery& reply);
// Hands the prizes that are the host game's props over to it.
void GrantProps(const GCRed3Lottery& reply);
// For a draw that no window will play to its end: grants its props and brings the cash bars up to date.
void PayUnseen(const GCRed3Lottery& reply);

// While the window is open, `onEnd` gets the reply, or null when there is nothing to play. A draw that is
// answered later is paid unseen.
void RequestDraw(int playType, WindowBase& window, std::function<void(const GCRed3Lottery*)> onEnd);

}  // namespace reward
