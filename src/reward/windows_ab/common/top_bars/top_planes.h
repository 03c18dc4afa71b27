#pragma once

// The balance bars at the top of the screen. Each opens the withdrawal window, and is where rewards of its
// kind fly to while it is enabled.

#include <string>

#include "reward/core/services/red_packet_model.h"
#include "reward/windows_ab/common/top_bars/rolling_number.h"

namespace reward {

class BalanceBar : public RedPacketModel {
public:
    void MainBtnClickAction() override;
    Node& GetRedMoveEndTransform() const { return node(); }

protected:
    void RollTo(double balance);
    virtual void Show(double balance) = 0;
    void OnFrame() override;

private:
    RollingNumber balance_;
};

// Money, or under strategy F what the tickets are worth.
class Red2CashTopPlane : public BalanceBar {
public:
    Node* bg = nullptr;
    Image* headIcon = nullptr;
    Text* moneyText = nullptr;
    Node* cashTipsObj = nullptr;
    Text* cashTipsText = nullptr;
    bool isShowCashTips = false;
    BIND_FIELDS(BalanceBar, bg, headIcon, moneyText, cashTipsObj, cashTipsText, isShowCashTips)

    bool isOpen() const override { return true; }
    void AwakeAction() override;
    void RefreshMainBtnState() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Show(double yuan) override;

private:
    void RefreshMoney();
    void RefreshTicket();
    void RefreshHeadIcon();
    void RefreshCashTips(const std::string& text);
};

class Red2GoldTopPlane : public BalanceBar {
public:
    Text* goldText = nullptr;
    BIND_FIELDS(BalanceBar, goldText)

    bool isOpen() const override;
    void AwakeAction() override;
    void RefreshMainBtnState() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Show(double gold) override;

private:
    void RefreshGold();
};

}  // namespace reward
