/*
 * Registers strategy E's windows and components, and plugs its packet timing into the shared
 * hooks.
 */
#include "reward/windows_cf/strategy_e/register.h"

#include "reward/core/window_hooks.h"
#include "reward/windows_cf/strategy_e/red5_can_cash_tips_window.h"
#include "reward/windows_cf/strategy_e/red5_daka_entries.h"
#include "reward/windows_cf/strategy_e/red5_daka_window.h"
#include "reward/windows_cf/strategy_e/red5_packet_info.h"
#include "reward/windows_cf/strategy_e/red5_red_packet_icon.h"
#include "reward/windows_cf/strategy_e/red5_red_packet_window.h"

namespace reward {

void RegisterStrategyE() {
    framework::RegisterWindows<Red5RedPacketWindow, Red5DaKaWindow, Red5CanCashTipsWindow>();
    engine::RegisterComponents<Red5RedPacketIcon, Red5DaKaIcon, Red5DaKaProgressPlane, Red5DaKaItem>();

    // The hooks call Instance() each time instead of keeping a reference, because that call also
    // starts the seconds count again when it has stopped.
    Hooks().checkTimeCanTrigger = [] { return Red5PacketInfo::Instance().CheckTimeCanTrigger(); };
    Hooks().setTriggerRed = [](const GCRed5RedTrigger& reply) {
        Red5PacketInfo::Instance().SetTriggerRed(reply);
    };
    // The reply is ignored, since only the moment of opening matters to the timing.
    Hooks().setReceiveRed = [](const GCRed5ReceiveRed&) { Red5PacketInfo::Instance().SetReceiveRed(); };
}

}  // namespace reward
