#pragma once

#include "reward/core/prelude.h"

namespace reward {

// The wobble of an entry that has something to give. It rests until it is first turned on.
class EntryShake {
public:
    void Attach(Node& button);
    void SetShaking(bool shaking);

private:
    Weak<Node> button_;
    Tween shake_;
};

}  // namespace reward
