/*
 * Runs a main-screen entry through its locked and unlocked states. RefreshMainBtnState, reached
 * from the Get100Plane countdown among others, compares the lock with unlockAnimState and moves
 * SeenLocked to Pending once the lock is gone. A close action registered while locked calls
 * ShowUnlockAnim, which goes ahead only from Pending and hands over to FlyOntoButton.
 */
#include "reward/windows_cf/strategy_d/red4_100_model.h"

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"

namespace reward {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kLandedAlpha = 0.5f;

std::string UnlockCondition() {
    return FormatText(texts().Red3100PlaneLockTips,
                      std::to_string(GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel));
}

}  // namespace

bool Red4100Model::isOpen() const {
    return RedPacketGlobalConfig::Red3100WindowIsOpen();
}

void Red4100Model::AwakeAction() {
    unlockMaskObj->SetActive(false);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red4100Model::RefreshTime);
    RedPacketModel::AwakeAction();
}

void Red4100Model::RefreshTime(const CountData& countdown) {
    if (countdown.countType == CountType::Get100Plane) RefreshMainBtnState();
}

// Runs every second, so it must not hide and show the button: that would drop a press in progress.
void Red4100Model::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    const bool isLocked = RedPacketGlobalConfig::Red3100WindowIsLock();
    lockTips->node().SetActive(isOpen() && isLocked);
    if (!isOpen()) return;

    mainBtn->image()->sprite = isLocked ? UnLockSprite : lockSprite;
    if (isLocked) {
        lockTips->SetText(UnlockCondition());
        unlockAnimState = UnlockAnim::SeenLocked;
        return AddCloseAction();
    }
    // An entry first found unlocked stays at NeverSeenLocked, so it never becomes Pending and gets
    // no animation.
    if (unlockAnimState == UnlockAnim::SeenLocked) unlockAnimState = UnlockAnim::Pending;
    // Reached only when open and unlocked, so a locked entry stays up even with no draws left.
    if (account().singleBDrawRemainTime <= 0) CloseModel();
}

void Red4100Model::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    controller().DataTracking("100MainIconClick");
    if (RedPacketGlobalConfig::Red3100WindowIsLock())
        return RedPacketGlobalConfig::ShowTips(UnlockCondition());
    UI().OpenUI("Red3Get100Window");
}

void Red4100Model::AddCloseAction() {
    // std::exchange returns the old flag, so the first locked refresh registers the action and
    // later ones do nothing.
    if (!std::exchange(isAddCloseAction, true)) UI().AddCloseAction({*this, &Red4100Model::ShowUnlockAnim});
}

void Red4100Model::ShowUnlockAnim() {
    // Returning here keeps the state and the registration, so a later call can still play the
    // animation.
    if (unlockAnimState != UnlockAnim::Pending || !RedPacketUtils::IsBackTopWindow()) return;
    unlockAnimState = UnlockAnim::Played;
    UI().RemoveCloseAction({*this, &Red4100Model::ShowUnlockAnim});
    unlockMaskObj->SetActive(true);
    RedPacketUtils::AddShakeAnim(unlockIcon->node(), 1)
        .OnComplete(WhileAlive(*this, &Red4100Model::FlyOntoButton));
}

void Red4100Model::FlyOntoButton() {
    tween::MoveWorld(unlockIcon->node(), mainBtn->node().worldPosition(), kFlightSeconds);
    tween::Scale(unlockIcon->node(), 1, kFlightSeconds);
    // The three tweens last equally long, so the end of the fade also marks the end of the flight
    // and the mask can go.
    tween::Fade(*unlockIcon, kLandedAlpha, kFlightSeconds).OnComplete([this] {
        unlockMaskObj->SetActive(false);
    });
}

}  // namespace reward
