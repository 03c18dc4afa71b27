/*
 * Makes strategy D's windows known to the framework and its components known to the engine, in a
 * single call.
 */
#include "reward/windows_cf/strategy_d/register.h"

#include "reward/windows_cf/strategy_d/red4_100_model.h"
#include "reward/windows_cf/strategy_d/red4_auto_window.h"
#include "reward/windows_cf/strategy_d/red4_cash_tips_model.h"
#include "reward/windows_cf/strategy_d/red4_five_red_model.h"
#include "reward/windows_cf/strategy_d/red4_fuli_reward_window.h"
#include "reward/windows_cf/strategy_d/red4_fuli_window.h"
#include "reward/windows_cf/strategy_d/red4_get_cash_reward_window.h"
#include "reward/windows_cf/strategy_d/red4_luck_packet_window.h"
#include "reward/windows_cf/strategy_d/red4_sign_window.h"

namespace reward {

void RegisterStrategyD() {
    // The two lists are separate registries. Models and list rows such as Red4Sign7ListItem derive
    // from Component rather than Window, so they belong in the second list even when they live
    // inside a window.
    framework::RegisterWindows<Red4AutoWindow, Red4SignWindow, Red4FuLiWindow, Red4FuliRewardWindow,
                               Red4GetCashRewardWindow, Red4LuckPacketWindow>();
    engine::RegisterComponents<Red4SignModel, Red4FiveRedModel, Red4100Model, Red4CashTipsModel,
                               Red4FuLiModel, Red4Sign7ListItem, Red4CashTipsItem, Red4FuLiItem>();
}

}  // namespace reward
