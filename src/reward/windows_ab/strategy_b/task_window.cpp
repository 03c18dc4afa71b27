/*
 * Keeps the banner paused from before the task list loads until after it has closed, and runs the
 * entry that opens the list.
 */
#include "reward/windows_ab/strategy_b/task_window.h"

#include "reward/core/core.h"

namespace reward {

void Red2TaskWindow::OnLoadSuccess() {
    banner_.Begin();
    TaskListWindow::OnLoadSuccess();
}

void Red2TaskWindow::OnClose() {
    TaskListWindow::OnClose();
    banner_.End();
}

bool Red2TaskIconPlane::isOpen() {
    return RedPacketGlobalConfig::IsTaskOpen();
}

void Red2TaskIconPlane::OnCreate() {
    mainBtn->OnClick(&RedPacketGlobalConfig::OpenTaskWindow);
    RefreshOpenState();
}

void Red2TaskIconPlane::RefreshOpenState() {
    // The login result is read at this moment; a later login needs another call.
    mainBtn->node().SetActive(controller().isLoginSuccess && isOpen());
}

}  // namespace reward
