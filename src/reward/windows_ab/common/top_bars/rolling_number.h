#pragma once

namespace reward {

// A shown value that counts its way to each new one in the same time, however large the step.
class RollingNumber {
public:
    // From 0, as when a bar is first filled, it jumps.
    void RollTo(double target);
    // False when it is at rest.
    bool Advance(double seconds);
    double shown() const { return shown_; }

private:
    double shown_ = 0, target_ = 0, perSecond_ = 0;
};

}  // namespace reward
