/*
 * Sends a claim and passes its reply to the handler stored for that kind.
 */
#include "reward/windows_ab/common/shared/task_claim.h"

#include <map>

namespace reward {

CGRed2GetTaskReward::Ptr SendClaim(int kind, int id, Callback<const GCRed2GetTaskReward&> onReply) {
    // One slot per kind: a new claim replaces the earlier handler of its own kind and leaves the
    // others alone.
    static engine::PerRun<std::map<int, Callback<const GCRed2GetTaskReward&>>> handlers;
    (*handlers)[kind] = std::move(onReply);
    // Captures nothing; the handler is looked up when the reply arrives, by the kind in the
    // request it answers.
    return CGRed2GetTaskReward::Send(kind, id)->AddMessageEvent(
        [](const GCRed2GetTaskReward& reply) { (*handlers)[CGRed2GetTaskReward::Of(reply).type](reply); });
}

}  // namespace reward
