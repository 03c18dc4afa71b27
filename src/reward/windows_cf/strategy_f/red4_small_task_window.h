#pragma once

// The task window of strategies D and F. Under F a task pays a red packet; under D it pays money and welfare
// points directly.

#include "reward/windows_ab/common/shared/task_list_window.h"

namespace reward {

class Red4SmallTaskItem : public TaskRow {
protected:
    void ShowReward() override;
    void Claim() override;
    std::string WelfareRewardWindow() const override { return "Red4SmallGetRewardWindow"; }
};

struct Red4SmallTaskWindowCtrl : TaskListCtrl {};

class Red4SmallTaskWindow
    : public Window<Red4SmallTaskWindowCtrl, UIOpenWindowParameterBase, TaskListWindow> {
public:
    void OnLoadSuccess() override;
};

}  // namespace reward
