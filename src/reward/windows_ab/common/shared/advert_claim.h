#pragma once

// A button that plays a rewarded video and then claims its reward from the server. From the video's end until
// the claim is answered, further presses do nothing: the server pays one claim for each video, so a second
// video would go unpaid. The claim goes out even if the window has closed during the video, and a refusal is
// told.

#include <functional>
#include <memory>
#include <string>

#include "ads/ad_show_listener.h"
#include "reward/core/prelude.h"

namespace reward {

class CGBase;

// After the request's own error action, tells a refusal in a toast, with the server's reason when it gives
// one, and runs `failed`, window or not. A failed connection has the transport's own toast.
void TellFailure(const std::shared_ptr<CGBase>& request, Action failed = {});

class AdvertClaim {
public:
    // Sends the claim for a watched video and returns it. It may run after the window has gone.
    using Claim = std::function<std::shared_ptr<CGBase>(const ads::AdInfo&)>;

    struct Advert {
        std::string position;
        bool needTips = true;   // the host says so when no video is ready
        bool needCount = true;  // the server counts the video
    };

    // `owner`, a window or an entry, must own this object. `failed` runs as in TellFailure. False when the
    // press did nothing: a claim is awaited, or no video could be shown.
    bool Take(engine::Object& owner, const Advert& advert, Claim claim, Action failed = {});
    // The same for a video that the caller shows some other way: its close runs this.
    std::function<void(const ads::AdInfo&)> OnWatched(engine::Object& owner, Claim claim, Action failed = {});
    bool IsWaitingForReply() const { return isWaitingForReply_; }

private:
    bool isWaitingForReply_ = false;
};

}  // namespace reward
