/*
 * Links a rewarded video to the server claim that follows it. Take shows the video, OnWatched
 * builds the callback that sends the claim, and TellFailure adds the failure message to the
 * request. The waiting flag goes up when the claim is sent and down when it settles.
 */
#include "reward/windows_ab/common/shared/advert_claim.h"

#include "reward/core/core.h"
#include "reward/core/net/cg_base.h"

namespace reward {
namespace {

constexpr const char* kRefusedTip = "领取失败";

}  // namespace

// The request is held weakly because it stores this very lambda; a shared pointer would keep it
// alive for good.
void TellFailure(const std::shared_ptr<CGBase>& request, Action failed) {
    // The request's own error action comes first: some re-arm the level-pass report.
    request->errorAction = [own = request->errorAction, sent = std::weak_ptr(request), failed] {
        own();
        if (const auto refused = sent.lock(); refused && refused->refusal)
            RedPacketGlobalConfig::ShowTips(refused->refusal->empty() ? kRefusedTip : *refused->refusal);
        if (failed) failed();
    };
}

bool AdvertClaim::Take(engine::Object& owner, const Advert& advert, Claim claim, Action failed) {
    if (isWaitingForReply_) return false;
    return RedPacketGlobalConfig::ShowRewardAD(advert.position,
                                               OnWatched(owner, std::move(claim), std::move(failed)),
                                               advert.needTips, advert.needCount);
}

std::function<void(const ads::AdInfo&)> AdvertClaim::OnWatched(engine::Object& owner, Claim claim,
                                                               Action failed) {
    return [this, owner = Weak(owner), claim = std::move(claim),
            failed = std::move(failed)](const ads::AdInfo& ad) {
        // Sent before the owner is looked at. The owner holds this object, so the flag may be
        // touched only while the owner lives.
        const std::shared_ptr<CGBase> request = claim(ad);
        // No request means nothing to wait for, so the flag stays down.
        if (!request) return;
        if (owner) isWaitingForReply_ = true;
        TellFailure(request, failed);
        request->settledAction = [this, owner] {
            if (owner) isWaitingForReply_ = false;
        };
    };
}

}  // namespace reward
