/*
 * Registers the shared components and windows in one call. Components go through the engine and
 * windows through the framework, by type alone. A window or component added to this common set
 * needs its header included above and its type listed in the matching call.
 */
#include "reward/windows_ab/common/register.h"

#include "reward/windows_ab/common/account/bind_wx_window.h"
#include "reward/windows_ab/common/account/cash_record_window.h"
#include "reward/windows_ab/common/account/convert_gold_window.h"
#include "reward/windows_ab/common/notices/notice_windows.h"
#include "reward/windows_ab/common/popups/get_cash_reward_window.h"
#include "reward/windows_ab/common/popups/message_windows.h"
#include "reward/windows_ab/common/shared/guide_hand.h"
#include "reward/windows_ab/common/shared/image_frame_anim.h"
#include "reward/windows_ab/common/shared/lamp_ring.h"
#include "reward/windows_ab/common/top_bars/top_planes.h"
#include "reward/windows_ab/common/withdraw/withdraw_window.h"

namespace reward {

void RegisterCommonWindows() {
    engine::RegisterComponents<LampRing, Red3GuideHand, Red2ImageFrameAnim>();
    // Red2CashRecordListItem is listed as a component because it is a row inside
    // Red2CashRecordWindow, not a window.
    engine::RegisterComponents<Red2CashTopPlane, Red2GoldTopPlane, Red2WithdrawItem,
                               Red2CashRecordListItem>();
    framework::RegisterWindows<Red2WithdrawWindow, Red2BindWXWindow, Red2CashRecordWindow,
                               Red2ConvertGoldWindow>();
    // Message and reward pop-ups; Red2GetCashRewardWindow opens Red2GetADRewardWindow by type once
    // a doubling is paid.
    framework::RegisterWindows<Red2TipsWindow, Red2OtherRewardWindow, Red2FirstRewardWindow,
                               Red2GetADRewardWindow, Red2GetCashRewardWindow>();
    // The real-name and play-limit notices.
    framework::RegisterWindows<CertificationWindow, CertificationTipsWindow, RedPacketFangChenMiWindow>();
}

}  // namespace reward
