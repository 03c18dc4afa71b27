#pragma once

#include "reward/core/prelude.h"

namespace reward {

// A pointing hand that moves to and fro between two markers for as long as its node is active.
class Red3GuideHand : public Component {
public:
    Node* hand = nullptr;
    Node* startPos = nullptr;
    Node* endPos = nullptr;
    BIND_FIELDS(Component, hand, startPos, endPos)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween anim;
};

}  // namespace reward
