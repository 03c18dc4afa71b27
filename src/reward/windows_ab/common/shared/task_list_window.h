#pragma once

// The base of the task windows: achievements on the first tab, daily tasks on the second. A tab's rows are
// rebuilt whenever its list arrives.
//
//     class MyWindow : public Window<MyCtrl, UIOpenWindowParameterBase, TaskListWindow>

#include "reward/windows_ab/common/shared/task_row.h"

namespace reward {

struct TaskListCtrl : UICtrlBase {
    Text *task1Title = nullptr, *task2Title = nullptr;
    Button *task1Btn = nullptr, *task2Btn = nullptr, *closeBtn = nullptr;
    Node *task1Plane = nullptr, *task2Plane = nullptr, *task1List = nullptr, *task2List = nullptr;
    TaskRow* rowTemplate = nullptr;  // inactive
    // How the chosen tab and the other one look.
    Sprite titleButtonChoseImg, titleButtonNoChoseImg;
    Color chosenTabColor = engine::kWhite, otherTabColor = engine::kWhite;
    Color chosenTitleColor = engine::kBlack, otherTitleColor = engine::kWhite;

    void Bind(Binder& bind) override;
};

class TaskListWindow : public Window<TaskListCtrl> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    void ChooseTab(bool daily);
    void RefreshPlane();
    void ShowTab(Button& button, Text& title, Node& plane, bool chosen);
    void RefreshTaskTempPlate(int type);
    void BuildRows(Node& list, const std::vector<TaskTemplate>& tasks, int type);

    bool isEveryTaskPlaneOpen = false;
};

}  // namespace reward
