/*
 * Makes the types of strategy B known in one call. Windows, which are opened through UI().OpenUI,
 * go to the framework, while entry planes and list rows are components and go to the engine.
 */
#include "reward/windows_ab/strategy_b/register.h"

#include "reward/windows_ab/strategy_b/auto_window.h"
#include "reward/windows_ab/strategy_b/bubbles.h"
#include "reward/windows_ab/strategy_b/cash_chance_planes.h"
#include "reward/windows_ab/strategy_b/chance_lottery_window.h"
#include "reward/windows_ab/strategy_b/countdown_packets.h"
#include "reward/windows_ab/strategy_b/goal_tip_window.h"
#include "reward/windows_ab/strategy_b/moment_sign.h"
#include "reward/windows_ab/strategy_b/task_window.h"
#include "reward/windows_ab/strategy_b/wallet_window.h"

namespace reward {

// Names types alone and creates no window or plane itself.
void RegisterStrategyB() {
    framework::RegisterWindows<Red2AutoWindow, Red2WalletWindow, Red2GoalTipWindow, RedRainCountWindow,
                               Red2OpenBoxWindow, Red2ChanceLotteryWindow, Red2CashLotteryExplainWindow,
                               Red2LotteryWindow, Red2SignWindow, Red2TaskWindow>();
    engine::RegisterComponents<Red2RedRainPlane, Red2BubblePlane, Red2LotteryPlane, Red2TaskPlane,
                               Red2CashProgressPlane, Red2SignPlane, Red2TodaySignPlane, Red2TaskIconPlane,
                               Red2OpenPacketPlane, Red2OpenPacketModel>();
    // Among these are the cells that their owners collect with GetAllInChildren, such as
    // Red2LotteryItem and Red2TodaySignItem, so they need registering just like the planes.
    engine::RegisterComponents<Red2WalletGoalItem, Red2ChanceLotteryItem, Red2LotteryItem, Red2SignTipItem,
                               Red2SignListItem, Red2TodaySignItem, Red2TaskItem, Red2OpenPacketListItem>();
}

}  // namespace reward
