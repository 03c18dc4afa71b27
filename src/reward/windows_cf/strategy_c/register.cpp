/*
 * Makes strategy C's windows and components known by type to the framework and the engine, and
 * connects the image-tips hook to its manager.
 */
#include "reward/windows_cf/strategy_c/register.h"

#include "reward/core/window_hooks.h"
#include "reward/windows_cf/strategy_c/red3_auto_window.h"
#include "reward/windows_cf/strategy_c/red3_count_down_red_plane.h"
#include "reward/windows_cf/strategy_c/red3_get100_window.h"
#include "reward/windows_cf/strategy_c/red3_get88_window.h"
#include "reward/windows_cf/strategy_c/red3_get_red_packet_reward_window.h"
#include "reward/windows_cf/strategy_c/red3_get_ten_reward_window.h"
#include "reward/windows_cf/strategy_c/red3_image_tips.h"
#include "reward/windows_cf/strategy_c/red3_tiger_wheel_window.h"
#include "reward/windows_cf/strategy_c/wheel_icon_planes.h"

namespace reward {

void RegisterStrategyC() {
    framework::RegisterWindows<Red3AutoWindow, Red3Get88Window, Red3Get100Window, Red3GetTenRewardWindow,
                               Red3TigerWheelWindow, Red3GetRedPacketRewardWindow, Red3ForceNativeWindow>();
    // The types come from several headers of this folder; a component added to one of them is
    // registered only if it is listed here too.
    engine::RegisterComponents<Red388IconPlane, Red3100IconPlane, Red3CountDownRedPlane, Red3888CheckPlane,
                               Red3ImageTipsItem, Red3Wheel88Item, Red3Wheel100Item, Reward3Get100RewardItem,
                               Red3TigerNumRotate, Red3TigerNumRotateItem>();
    // The manager is looked up at each call, not captured now, so registering does not touch the
    // instance.
    Hooks().showImageTips = [](Red3ImageTipType type) { Red3ImageTipManager::Instance().ShowTips(type); };
}

}  // namespace reward
