/*
 * Fills the two task tabs from the lists that GCRed2Task holds. Loading wires the buttons,
 * subscribes to TaskTemplateRefresh, shows what is already there and then requests both lists; a
 * refresh event rebuilds the rows of the kind it names, whether or not that tab is chosen. A
 * change of tab goes through RefreshPlane, which restyles both tabs and rebuilds the chosen one.
 */
#include "reward/windows_ab/common/shared/task_list_window.h"

#include "reward/core/core.h"
#include "reward/core/net/red2_messages.h"

namespace reward {

void TaskListCtrl::Bind(Binder& bind) {
    UICtrlBase::Bind(bind);
    ENGINE_EACH_FIELD(bind, task1Title, task1Btn, task1Plane, task1List, closeBtn)
    ENGINE_EACH_FIELD(bind, task2Title, task2Btn, task2Plane, task2List, rowTemplate)
    ENGINE_EACH_FIELD(bind, titleButtonChoseImg, chosenTabColor, chosenTitleColor)
    ENGINE_EACH_FIELD(bind, titleButtonNoChoseImg, otherTabColor, otherTitleColor)
}

void TaskListWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().task1Title->SetText(texts().taskWindowTitle1);
    ctrl().task2Title->SetText(texts().taskWindowTitle2);
    ctrl().closeBtn->OnClick(*this, &TaskListWindow::Close);
    ctrl().task1Btn->OnClick(*this, [this] { ChooseTab(false); });
    ctrl().task2Btn->OnClick(*this, [this] { ChooseTab(true); });
    // Subscribed before the requests below are sent, so that no refresh they cause is missed.
    GlobalRedPacketManager::TaskTemplateRefresh->AddEventHandler(*this,
                                                                 &TaskListWindow::RefreshTaskTempPlate);
    // Draws the lists at hand, so the window need not wait for the replies.
    RefreshPlane();
    controller().RequestAchieveInfo();
    controller().RequestEveryDayTaskInfo();
}

void TaskListWindow::OnClose() {
    WindowBase::OnClose();
    // Must name the same object and method as in OnLoadSuccess, or the event would go on calling a
    // closed window.
    GlobalRedPacketManager::TaskTemplateRefresh->RemoveEventHandler(*this,
                                                                    &TaskListWindow::RefreshTaskTempPlate);
}

void TaskListWindow::ChooseTab(bool daily) {
    // The exchange stores the new tab and yields the old one, so a tap on the tab already open
    // rebuilds nothing.
    if (std::exchange(isEveryTaskPlaneOpen, daily) != daily) RefreshPlane();
}

void TaskListWindow::RefreshPlane() {
    ShowTab(*ctrl().task1Btn, *ctrl().task1Title, *ctrl().task1Plane, !isEveryTaskPlaneOpen);
    ShowTab(*ctrl().task2Btn, *ctrl().task2Title, *ctrl().task2Plane, isEveryTaskPlaneOpen);
    RefreshTaskTempPlate(isEveryTaskPlaneOpen ? TaskKind::kEveryDay : TaskKind::kAchieve);
}

void TaskListWindow::ShowTab(Button& button, Text& title, Node& plane, bool chosen) {
    plane.SetActive(chosen);
    button.image()->sprite = chosen ? ctrl().titleButtonChoseImg : ctrl().titleButtonNoChoseImg;
    button.image()->color = chosen ? ctrl().chosenTabColor : ctrl().otherTabColor;
    title.color = chosen ? ctrl().chosenTitleColor : ctrl().otherTitleColor;
}

// A type that is neither of the two kinds changes nothing.
void TaskListWindow::RefreshTaskTempPlate(int type) {
    if (type == TaskKind::kAchieve) {
        BuildRows(*ctrl().task1List, *GCRed2Task::AchieveTemplates, type);
    } else if (type == TaskKind::kEveryDay) {
        // Sorts a copy, so GCRed2Task's own list keeps its order. The lowest GetPower comes first,
        // and the stable sort leaves equal tasks in the order of that list.
        std::vector<TaskTemplate> sorted = *GCRed2Task::TaskTemplates;
        std::ranges::stable_sort(sorted, {}, &TaskTemplate::GetPower);
        BuildRows(*ctrl().task2List, sorted, type);
    }
}

void TaskListWindow::BuildRows(Node& list, const std::vector<TaskTemplate>& tasks, int type) {
    list.DestroyChildren();
    for (const TaskTemplate& task : tasks) {
        TaskRow& row = engine::Clone(*ctrl().rowTemplate, &list);
        // The clone takes over the template's inactive state and would stay hidden without this.
        row.node().SetActive(true);
        row.Init(task, type);
    }
}

}  // namespace reward
