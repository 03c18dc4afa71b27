#pragma once

// Interstitials are paced by counting closes and openings in the preferences, so that a restart doesn't
// reset the pace.
//
//     constexpr PacingCounter kPlainCloses("RedPacketCloseCount");
//     kPlainCloses.Add();
//     if (kPlainCloses.Reached(settings()->red4_ContinuousCloseShowCP)) ...

namespace reward {

class PacingCounter {
public:
    explicit constexpr PacingCounter(const char* key) : key_(key) {}

    int Get() const;
    void Set(int count) const;
    void Add(int count = 1) const { Set(Get() + count); }
    void Reset() const { Set(0); }

    // For both, 0 or less means never.
    bool Reached(int threshold) const { return threshold > 0 && Get() >= threshold; }
    bool IsMultipleOf(int interval) const { return interval > 0 && Get() % interval == 0; }

private:
    const char* key_;
};

// Packets declined in a row. Strategies C and E keep one count between them.
inline constexpr PacingCounter kNormalBtnCount("Red3GetRedPacketRewardWindowNormalBtnCount");

}  // namespace reward
