#pragma once

// Strategy E's place on the main screen: the waiting packet, or else the balance and the way to withdraw it.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class Red5RedPacketIcon : public RedPacketModel {
public:
    Node* GetADObj = nullptr;
    Node* getADIcon = nullptr;
    Node* GetCashObj = nullptr;
    Button* getADBtn = nullptr;
    Button* getCashBtn = nullptr;
    Text* cashNum = nullptr;
    BIND_FIELDS(RedPacketModel, GetADObj, getADIcon, GetCashObj, getADBtn, getCashBtn, cashNum)

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void RefreshMoney();
    void RefreshState();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween getADAnim;
};

}  // namespace reward
