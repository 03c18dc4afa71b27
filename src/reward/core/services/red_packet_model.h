#pragma once

// The base of every feature's entry on the main screen. It decides whether the entry may show, at creation
// and whenever log-in data arrives, and wires its button. An entry that has closed stays closed.

#include "reward/core/prelude.h"

namespace reward {

class RedPacketModel : public Component {
public:
    Button* mainBtn = nullptr;    // optional; on a child, because it gets hidden
    bool isLoginSuccess = false;  // the entry has been found open

    virtual bool isCloseByPlayerMoney() const { return false; }
    virtual bool isOpen() const { return false; }
    virtual void RefreshOpenState();
    virtual void RefreshMainBtnState();
    // Tracks the click.
    virtual void MainBtnClickAction();
    virtual void CloseModel();
    virtual void AwakeAction();
    virtual void DestroyAction();

    // There is no account, or the host has switched off the entries with this node's name.
    bool IsForceClose() const;
    // Closes the entry when the player's earnings have reached the limit.
    bool CheckCloseByPlayerMoney();

    void Bind(Binder& bind) override { bind.Optional("mainBtn", mainBtn); }

protected:
    void OnCreate() override { AwakeAction(); }
    void OnDestroy() override { DestroyAction(); }
};

}  // namespace reward
