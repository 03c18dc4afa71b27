#pragma once

#include "engine/core/per_run.h"
#include "framework/events/fevent.h"

namespace reward {

// The events of strategy F.
struct RedPacketFEvent {
    static inline engine::PerRun<framework::FEvent<>> ExtraTicketChange, CurrTicketChange, CashNumChange;
    // The level's red packet is dealt with, so the host may report the next pass.
    static inline engine::PerRun<framework::FEvent<>> GamePassRedPacketOver;
    static inline engine::PerRun<framework::FEvent<>> Red6RedHelpShowIcon;
    static inline engine::PerRun<framework::FEvent<bool>> GamePassRedPacketLongStateChange;
};

}  // namespace reward
