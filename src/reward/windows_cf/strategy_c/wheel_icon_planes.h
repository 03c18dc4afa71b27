#pragma once

// The main-screen entries of the two wheels. One that the player has seen locked plays a padlock animation,
// once, when a window next closes after it has unlocked.

#include "reward/core/prelude.h"
#include "reward/core/state/count_data.h"

namespace reward {

// What is still needed to unlock the 88 wheel, and with it the countdown packet.
std::string Red388LockText();

class WheelIconPlane : public Component {
public:
    Button* mainBtn = nullptr;
    Sprite UnLockSprite;  // shown while locked
    Sprite lockSprite;    // shown while unlocked
    Text* lockTips = nullptr;
    Node* unlockMaskObj = nullptr;
    Image* unlockIcon = nullptr;
    BIND_FIELDS(Component, mainBtn, UnLockSprite, lockSprite, lockTips, unlockMaskObj, unlockIcon)

    void InitMainBtn();

protected:
    // The wheel as it stands for this player now.
    struct Entry {
        const char *window, *clickEvent;
        CountType countType;
        bool isOpen, isLock, hasTimeLeft;
        std::string lockText;
    };

    virtual Entry entry() const = 0;
    virtual void OnPadlockShaken() {}

    void OnCreate() override;
    void OnFirstFrame() override { InitMainBtn(); }

private:
    enum class UnlockAnim { NotSeenLocked, SeenLocked, Pending, Played };

    void OnClick();
    void RefreshTime(const CountData& countdown);
    void ShowUnlockAnim();
    void FlyPadlockToIcon();

    UnlockAnim unlockAnimState = UnlockAnim::NotSeenLocked;
    bool isAddCloseAction = false;
};

class Red388IconPlane : public WheelIconPlane {
    Entry entry() const override;
    void OnPadlockShaken() override;
};

class Red3100IconPlane : public WheelIconPlane {
    Entry entry() const override;
};

}  // namespace reward
