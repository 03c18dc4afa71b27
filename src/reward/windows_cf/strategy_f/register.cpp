/*
 * Registers the windows of strategy F with the framework, and their items and icons with the
 * engine. The types are passed as template arguments, so a type added to a list needs its header
 * included above.
 */
#include "reward/windows_cf/strategy_f/register.h"

#include "reward/windows_cf/strategy_f/red3_logout_window.h"
#include "reward/windows_cf/strategy_f/red3_player_head_info_window.h"
#include "reward/windows_cf/strategy_f/red3_player_info_window.h"
#include "reward/windows_cf/strategy_f/red4_small_get_reward_window.h"
#include "reward/windows_cf/strategy_f/red4_small_task_window.h"
#include "reward/windows_cf/strategy_f/red6_ad_help_window.h"
#include "reward/windows_cf/strategy_f/red6_bubble_plane.h"
#include "reward/windows_cf/strategy_f/red6_cash_task_window.h"
#include "reward/windows_cf/strategy_f/red6_daka_window.h"
#include "reward/windows_cf/strategy_f/red6_game_pass_red_icon.h"
#include "reward/windows_cf/strategy_f/red6_game_pass_reward_window.h"
#include "reward/windows_cf/strategy_f/red6_multi_red_icon.h"
#include "reward/windows_cf/strategy_f/red6_piggy_bank_icon.h"
#include "reward/windows_cf/strategy_f/red6_piggy_bank_window.h"
#include "reward/windows_cf/strategy_f/red6_receive_red_packet_window.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"
#include "reward/windows_cf/strategy_f/red6_sign_window.h"
#include "reward/windows_cf/strategy_f/red6_wheel_window.h"
#include "reward/windows_cf/strategy_f/window_icons.h"

namespace reward {

void RegisterStrategyF() {
    // Red6AddCashNumWindow has no include of its own name; its declaration comes in through one of
    // the other headers. Red6WindowBase is not listed, since it serves as a base for windows such
    // as the wheel and the offer.
    framework::RegisterWindows<Red3LogoutWindow, Red3PlayerHeadInfoWindow, Red3PlayerInfoWindow,
                               Red4SmallGetRewardWindow, Red4SmallTaskWindow, Red6ADHelpWindow,
                               Red6AddCashNumWindow, Red6CashTaskWindow, Red6DakaWindow,
                               Red6GamePassRewardWindow, Red6PiggyBankWindow, Red6ReceiveRedPacketWindow,
                               Red6RequestRedPacketWindow, Red6SignWindow, Red6WheelWindow>();
    // Parts that sit inside a window. The sign-in and wheel windows look up their children by
    // Red6SignListItem and Red6WheelItem.
    engine::RegisterComponents<Red4SmallTaskItem, Red6DakaItem, Red6SignListItem, Red6WheelItem,
                               Red6BubbleRed>();
    // Red4TaskModel is listed beside its base, Red6TaskIcon, because the two are separate entries
    // that open the task window by different calls. WindowIcon is absent: its OpenWindow is pure
    // virtual, so it cannot be created.
    engine::RegisterComponents<Red4TaskModel, Red6BubblePlane, Red6CashTaskIcon, Red6DakaIcon,
                               Red6GamePassRedIcon, Red6GamePassRewardIcon, Red6MultiRedIcon,
                               Red6PiggyBankIcon, Red6SignIcon, Red6TaskIcon, Red6WheelIcon>();
}

}  // namespace reward
