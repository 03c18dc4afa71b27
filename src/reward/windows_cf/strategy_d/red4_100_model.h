#pragma once

// The entry of the 100-yuan wheel. It is locked until enough levels are passed; a player who saw it locked
// gets an animation, once, the next time the main screen is in front.

#include "reward/core/services/red_packet_model.h"

namespace reward {

class CountData;

class Red4100Model : public RedPacketModel {
public:
    Sprite UnLockSprite;  // shown while it is still to be unlocked
    Sprite lockSprite;    // shown from then on
    Text* lockTips = nullptr;
    Node* unlockMaskObj = nullptr;
    Image* unlockIcon = nullptr;
    BIND_FIELDS(RedPacketModel, UnLockSprite, lockSprite, lockTips, unlockMaskObj, unlockIcon)

    bool isCloseByPlayerMoney() const override { return true; }
    bool isOpen() const override;
    void AwakeAction() override;
    void RefreshMainBtnState() override;
    void MainBtnClickAction() override;

private:
    enum class UnlockAnim { NeverSeenLocked, SeenLocked, Pending, Played };

    void RefreshTime(const CountData& countdown);
    void AddCloseAction();
    void ShowUnlockAnim();
    void FlyOntoButton();

    UnlockAnim unlockAnimState = UnlockAnim::NeverSeenLocked;
    bool isAddCloseAction = false;
};

}  // namespace reward
