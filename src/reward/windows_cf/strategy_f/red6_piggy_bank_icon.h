#pragma once

// The piggy bank on the main screen: it swings, shows what it holds, and catches the flying tickets.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class Red6PiggyBankIcon : public RedPacketModel {
public:
    Node* tipsObj = nullptr;
    Text* tipsText = nullptr;
    BIND_FIELDS(RedPacketModel, tipsObj, tipsText)

    bool isOpen() const override;
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshTips();
    void InitAnim();
    Routine Swing();

    Tween showAnim;
    RoutineHandle swing_;
};

}  // namespace reward
