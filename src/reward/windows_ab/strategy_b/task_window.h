#pragma once

#include "reward/windows_ab/common/shared/task_list_window.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {

class Red2TaskItem : public TaskRow {};

struct Red2TaskWindowCtrl : TaskListCtrl {};

// The tasks of strategy B. The banner is away while it is open.
class Red2TaskWindow : public Window<Red2TaskWindowCtrl, UIOpenWindowParameterBase, TaskListWindow> {
public:
    void OnLoadSuccess() override;
    void OnClose() override;

private:
    BannerPause banner_;
};

// The entry on the main screen. Whether it shows is decided once, when it is created.
class Red2TaskIconPlane : public Component {
public:
    Button* mainBtn = nullptr;
    BIND_FIELDS(Component, mainBtn)

    static bool isOpen();
    void RefreshOpenState();

protected:
    void OnCreate() override;
};

}  // namespace reward
