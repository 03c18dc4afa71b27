#pragma once

// A wheel's draw is decided by the server; the client only plays the way there.
//
//     run_.Start(*this, cells_.size(), reply.areaId, [this](int lit) { RefreshWheel(lit); },
//                [this] { GetReward(); });

#include <functional>

#include "reward/core/prelude.h"

namespace reward {

// Starts and settles smoothly. Also the ease of a wheel that turns as a whole.
float WheelEase(float t);

// The lit cell running round a wheel, from the last result through three extra turns to the target.
class WheelRun {
public:
    static constexpr float kSeconds = 5;
    static constexpr int kExtraTurns = 3;

    // `onLit` gets the first cell at once and then each change, always within the wheel, whatever the
    // target. The run ends silently with `owner`, which must also own this object.
    void Start(const engine::Object& owner, size_t cellCount, int target, std::function<void(int cell)> onLit,
               Action onStop);

    bool isRunning() const { return running_; }  // already false in `onStop`
    int litCell() const { return lit_; }

private:
    Tween tween_;
    int lit_ = 0;
    bool running_ = false;
};

}  // namespace reward
