#pragma once

// The main-screen entries that do no more than open a window.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class WindowIcon : public RedPacketModel {
public:
    void MainBtnClickAction() override;

protected:
    virtual void OpenWindow() const = 0;
};

class Red6TaskIcon : public WindowIcon {
    bool isOpen() const override;
    void OpenWindow() const override;
};

// The task entry of strategy D, which goes away once the player has earned enough.
class Red4TaskModel : public Red6TaskIcon {
    bool isCloseByPlayerMoney() const override { return true; }
    void OpenWindow() const override;
};

class Red6WheelIcon : public WindowIcon {
public:
    Node* otherObj = nullptr;  // shown together with the button
    BIND_FIELDS(WindowIcon, otherObj)

private:
    bool isOpen() const override;
    void RefreshOpenState() override;
    void OpenWindow() const override;
};

class Red6DakaIcon : public WindowIcon {
    bool isOpen() const override;
    void OpenWindow() const override;
};

class Red6SignIcon : public WindowIcon {
    bool isOpen() const override;
    void OpenWindow() const override;
};

class Red6CashTaskIcon : public WindowIcon {
    bool isOpen() const override;
    void OpenWindow() const override;
};

class Red6GamePassRewardIcon : public WindowIcon {
    bool isOpen() const override;
    void OpenWindow() const override;
};

}  // namespace reward
