#pragma once

// When strategy E asks the server for a timed packet, and when it reminds the player of a waiting one. Both
// are measured from the last packet event: an answered trigger, an opened packet or a reminder.

#include "reward/core/prelude.h"

namespace reward {

struct GCRed5RedTrigger;

class Red5PacketInfo {
public:
    static Red5PacketInfo& Instance();

    // Whether a timed trigger is due. While a packet waits, it announces that one again when it is time.
    bool CheckTimeCanTrigger();
    void SetTriggerRed(const GCRed5RedTrigger& reply);
    void SetReceiveRed();
    // Seconds since the last packet event.
    float GetTimeInterval() const;

private:
    static constexpr float kLongAgoSeconds = 10000;

    Routine CountSeconds();
    void Restart();

    static inline PerRun<Red5PacketInfo> instance;

    int64_t lastTriggerRedPacketTime = 0;  // milliseconds of the calendar
    float currRedPacketInterval = 0;
    float redPacketTimer = kLongAgoSeconds;
    RoutineHandle counting_;
};

}  // namespace reward
