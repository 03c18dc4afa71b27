/*
 * Keeps the two wheels' main-screen buttons in step with the player's state and plays the unlock
 * animation. Login data, matching countdown ticks and the first frame all lead to InitMainBtn,
 * which takes a fresh entry() from the subclass and sets button, sprite and lock text. It also
 * moves the animation state from seen locked to pending. A window-close action then plays the
 * pending animation once the main screen is on top: the padlock shakes, flies to the button and
 * fades.
 */
#include "reward/windows_cf/strategy_c/wheel_icon_planes.h"

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_cf/strategy_c/red3_count_down_red_plane.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;

constexpr float kFlightSeconds = 1, kLandingAlpha = 0.5f;

}  // namespace

std::string Red388LockText() {
    return FormatText(texts().Red388PlaneLockTips, GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel);
}

void WheelIconPlane::OnCreate() {
    mainBtn->OnClick(*this, &WheelIconPlane::OnClick);
    mainBtn->node().SetActive(false);
    unlockMaskObj->SetActive(false);
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &WheelIconPlane::InitMainBtn);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &WheelIconPlane::RefreshTime);
}

// Runs every second, so it must not hide and show the button again: that would cancel a press.
void WheelIconPlane::InitMainBtn() {
    const Entry now = entry();
    // A locked wheel shows whether or not anything is left on it; an unlocked one disappears when
    // nothing is.
    mainBtn->node().SetActive(now.isOpen && (now.isLock || now.hasTimeLeft));
    lockTips->node().SetActive(now.isOpen && now.isLock);
    if (!now.isOpen) return;

    mainBtn->image()->sprite = now.isLock ? UnLockSprite : lockSprite;
    if (now.isLock) {
        lockTips->SetText(now.lockText);
        unlockAnimState = UnlockAnim::SeenLocked;
        // The exchange yields false only the first time, so the repeated refreshes add the close
        // action once.
        if (!std::exchange(isAddCloseAction, true))
            UI().AddCloseAction({*this, &WheelIconPlane::ShowUnlockAnim});
    } else if (unlockAnimState == UnlockAnim::SeenLocked) {
        // A wheel that was never seen locked stays in NotSeenLocked and gets no animation.
        unlockAnimState = UnlockAnim::Pending;
    }
}

void WheelIconPlane::OnClick() {
    // Read again at the press, so the lock check and its text reflect the present state and not
    // the last refresh.
    const Entry now = entry();
    controller().DataTracking(now.clickEvent);
    if (now.isLock) return Config::ShowTips(now.lockText);
    UI().OpenUI(now.window);
}

void WheelIconPlane::RefreshTime(const CountData& countdown) {
    // The event carries ticks of other countdowns as well; only the one named by this wheel's
    // entry causes a refresh.
    if (countdown.countType == entry().countType) InitMainBtn();
}

void WheelIconPlane::ShowUnlockAnim() {
    // When it is too early, the action stays registered and tries again at the next close.
    if (unlockAnimState != UnlockAnim::Pending || !RedPacketUtils::IsBackTopWindow()) return;
    // Set before the tweens start, so a window closing during the animation cannot start it a
    // second time.
    unlockAnimState = UnlockAnim::Played;
    UI().RemoveCloseAction({*this, &WheelIconPlane::ShowUnlockAnim});
    unlockMaskObj->SetActive(true);
    RedPacketUtils::AddShakeAnim(unlockIcon->node(), 1)
        .OnComplete(WhileAlive(*this, &WheelIconPlane::FlyPadlockToIcon));
}

void WheelIconPlane::FlyPadlockToIcon() {
    OnPadlockShaken();
    tween::MoveWorld(unlockIcon->node(), mainBtn->node().worldPosition(), kFlightSeconds);
    tween::Scale(unlockIcon->node(), 1, kFlightSeconds);
    // The three tweens run side by side for the same second, so the end of the fade also marks the
    // landing, and the mask can go.
    tween::Fade(*unlockIcon, kLandingAlpha, kFlightSeconds).OnComplete(WhileAlive(*this, [this] {
        unlockMaskObj->SetActive(false);
    }));
}

WheelIconPlane::Entry Red388IconPlane::entry() const {
    return {.window = "Red3Get88Window",
            .clickEvent = "88MainIconClick",
            .countType = CountType::Get88Plane,
            .isOpen = Config::Red388IsOpen(),
            .isLock = Config::Red388IsLock(),
            .hasTimeLeft = account().singleADrawRemainTime > 0,
            .lockText = Red388LockText()};
}

void Red388IconPlane::OnPadlockShaken() {
    // The countdown packet unlocks together with the 88 wheel, so its button is refreshed as the
    // padlock comes off; there may be no packet on screen.
    if (Red3CountDownRedPlane* packet = Red3CountDownRedPlane::Instance()) packet->InitMainBtn();
}

// Unlike the 88 entry, this one takes hasTimeLeft from the overdue check, not from a remaining
// count, so an unlocked button stays until the wheel is overdue.
WheelIconPlane::Entry Red3100IconPlane::entry() const {
    return {.window = "Red3Get100Window",
            .clickEvent = "100MainIconClick",
            .countType = CountType::Get100Plane,
            .isOpen = Config::Red3100WindowIsOpen(),
            .isLock = Config::Red3100WindowIsLock(),
            .hasTimeLeft = !Config::Red3100WindowIsOverDue(),
            .lockText = FormatText(texts().Red3100PlaneLockTips,
                                   GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel)};
}

}  // namespace reward
