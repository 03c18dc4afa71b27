#pragma once

#include "reward/core/net/red2_messages.h"

namespace reward {

// Claims a reward of a TaskKind. All kinds share one reply class, so a plain handler would also get the reply
// to a claim of another kind that is still under way; this one gets only those of its own.
CGRed2GetTaskReward::Ptr SendClaim(int kind, int id, Callback<const GCRed2GetTaskReward&> onReply);

}  // namespace reward
