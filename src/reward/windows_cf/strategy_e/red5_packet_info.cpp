/*
 * Measures the time since the last packet event in two ways, a counter of seconds and a clock
 * stamp, and the settings choose which one is read. Restart sets both, so they stay in step.
 * SetTriggerRed also picks how long the next trigger has to wait, and CheckTimeCanTrigger compares
 * the elapsed time with that.
 */
#include "reward/windows_cf/strategy_e/red5_packet_info.h"

#include "reward/core/core.h"
#include "reward/core/net/red5_messages.h"

namespace reward {

Red5PacketInfo& Red5PacketInfo::Instance() {
    // The count ends with the controller, which a host may replace.
    if (!instance->counting_.IsRunning())
        instance->counting_ = engine::StartRoutine(controller(), instance->CountSeconds());
    return *instance;
}

bool Red5PacketInfo::CheckTimeCanTrigger() {
    const float elapsed = GetTimeInterval();
    if (!account().hadRed) return elapsed >= currRedPacketInterval;
    if (elapsed > settings()->getRedPacketWaitInterval) {
        CGRed5RedTrigger::AnnounceRedPacket();
        Restart();
    }
    return false;
}

void Red5PacketInfo::SetTriggerRed(const GCRed5RedTrigger& reply) {
    const auto config = settings();
    // With a count of 0 or 1 the first interval applies whatever the reply says; from 2 on, the
    // reply's hadRed decides.
    currRedPacketInterval = account().totalRedCount <= 1 ? config->firstRedPacketInterval
                            : reply.hadRed               ? config->getRedPacketSuccessInterval
                                                         : config->getRedPacketFailInterval;
    Restart();
}

void Red5PacketInfo::SetReceiveRed() {
    // The count doesn't include this packet yet.
    if (account().totalRedCount == settings()->redPacketOpenEventNum) {
        LogInfo(fmt::format("红包领取累计达{}次 触发事件", account().totalRedCount));
        host().onRedPacketOpenCount();
    }
    Restart();
}

// Before the first Restart both ways give a long time, from a counter of 10000 or a stamp of 0, so
// the first trigger isn't held back.
float Red5PacketInfo::GetTimeInterval() const {
    if (!settings()->isADSuccessCountTime) return redPacketTimer;
    return static_cast<float>(Rt().clock().NowMillis() - lastTriggerRedPacketTime) / 1000;
}

Routine Red5PacketInfo::CountSeconds() {
    for (;;) {
        co_await Seconds(1);
        redPacketTimer += 1;
    }
}

void Red5PacketInfo::Restart() {
    lastTriggerRedPacketTime = Rt().clock().NowMillis();
    redPacketTimer = 0;
}

}  // namespace reward
