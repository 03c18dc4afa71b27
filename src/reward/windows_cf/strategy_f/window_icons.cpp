/*
 * Decides when the main-screen entries are open and which window a press brings up.
 * MainBtnClickAction runs the shared click handling first and then the OpenWindow of the concrete
 * icon. The open state comes from settings, and the sign-in and daka entries also need their
 * module in GCRegister.
 */
#include "reward/windows_cf/strategy_f/window_icons.h"

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red4_small_task_window.h"
#include "reward/windows_cf/strategy_f/red6_cash_task_window.h"
#include "reward/windows_cf/strategy_f/red6_daka_window.h"
#include "reward/windows_cf/strategy_f/red6_game_pass_reward_window.h"
#include "reward/windows_cf/strategy_f/red6_sign_window.h"
#include "reward/windows_cf/strategy_f/red6_wheel_window.h"

namespace reward {

void WindowIcon::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    OpenWindow();
}

bool Red6TaskIcon::isOpen() const {
    return settings()->isOpenTask;
}

void Red6TaskIcon::OpenWindow() const {
    UI().OpenUI<Red4SmallTaskWindow>();
}

// Replaces only the way the window is opened; isOpen is inherited, so this entry follows the same
// isOpenTask setting as Red6TaskIcon.
void Red4TaskModel::OpenWindow() const {
    RedPacketGlobalConfig::OpenTaskWindow();
}

bool Red6WheelIcon::isOpen() const {
    return settings()->red6_isOpenWheel;
}

void Red6WheelIcon::RefreshOpenState() {
    WindowIcon::RefreshOpenState();
    // Runs after the base refresh, so that it copies the button state which that refresh leaves.
    // Without a button the object is hidden.
    otherObj->SetActive(mainBtn && mainBtn->node().activeSelf());
}

void Red6WheelIcon::OpenWindow() const {
    UI().OpenUI<Red6WheelWindow>();
}

bool Red6DakaIcon::isOpen() const {
    // An empty clockInPage table keeps the entry shut even when the setting and the module are
    // both on.
    return settings()->red5_isDaKaEnabled && GCRegister::Instance->HasSubModule("dakaModule") &&
           !tables().clockInPage.empty();
}

void Red6DakaIcon::OpenWindow() const {
    UI().OpenUI<Red6DakaWindow>();
}

bool Red6SignIcon::isOpen() const {
    return settings()->red2_isOpenSign && GCRegister::Instance->HasSubModule("qiandaoModule");
}

void Red6SignIcon::OpenWindow() const {
    UI().OpenUI<Red6SignWindow>();
}

bool Red6CashTaskIcon::isOpen() const {
    return settings()->red6_isOpenCashNumAdd;
}

void Red6CashTaskIcon::OpenWindow() const {
    UI().OpenUI<Red6CashTaskWindow>();
}

bool Red6GamePassRewardIcon::isOpen() const {
    return settings()->red6_GamePassRewardIcon;
}

void Red6GamePassRewardIcon::OpenWindow() const {
    UI().OpenUI<Red6GamePassRewardWindow>();
}

}  // namespace reward
