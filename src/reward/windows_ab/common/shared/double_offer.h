#pragma once

// A reward window's offer to multiply its reward for a video. The reply is credited even if the window has
// closed meanwhile, and a pop-up then says what it paid.

#include <functional>
#include <string>

#include "reward/core/net/pass_messages.h"
#include "reward/core/prelude.h"
#include "reward/windows_ab/common/shared/advert_claim.h"

namespace reward {

// "获得翻倍奖励 +0.15元 20点福利值".
std::string DoubledMessage(const GCDoubleReward& reply);
// The end of such a message; empty when the reply brings no welfare points.
std::string WelfareSuffix(const GCDoubleReward& reply);

class DoubleOffer {
public:
    using Message = std::function<std::string(const GCDoubleReward&)>;

    // `window` must own this object. Does nothing while a reply is awaited.
    void Take(WindowBase& window, DoubleRewardType type, Message message, Action onWatched = {});

private:
    AdvertClaim claim_;
};

}  // namespace reward
