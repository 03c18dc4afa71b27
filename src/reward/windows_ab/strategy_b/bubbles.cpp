/*
 * Moves the reward bubbles about and collects what is in them. A bubble shows or hides by the
 * account's flag for its type, drifts a little each frame and turns back at the edges. A tap on a
 * packet sends the request at once, while a box opens a window whose bar must be hammered past
 * full against a steady drain before its request goes out. Both replies end in one handler, which
 * updates the account before the reward is shown.
 */
#include "reward/windows_ab/strategy_b/bubbles.h"

#include "engine/core/random.h"
#include "reward/core/core.h"
#include "reward/core/net/red2_messages.h"

namespace reward {
namespace {

constexpr float kBreathSeconds = 0.65f, kBreathDepth = 0.1f;
constexpr float kDriftUnitsPerSecond = 180;
// From an empty bar it takes at least four taps, as three give 0.9 at best, and the drain between
// them asks for more.
constexpr float kDrainPerSecond = 0.4f, kMostPerTap = 0.3f;

Vec2 RandomWithin(Vec2 reach) {
    return {Rt().random().Range(-reach.x, reach.x), Rt().random().Range(-reach.y, reach.y)};
}

// One handler serves both kinds, as their requests share a reply class and may be under way together.
void ReceiveBubbleRed(const GCBubbleRed& reply) {
    const bool isBox = CGBubbleRed::Of(reply).type == Red2BubbleType::Box;
    if (isBox) controller().DataTracking("OpenBoxWindowGetReward");
    GCBubbleRed::gcBubbleRed = reply;
    account().SetCurrentMoney(reply.currentMoney, false);
    if (isBox) {
        account().SetHadBubbleBox(false);
        UI().CloseUI<Red2OpenBoxWindow>();
    } else {
        account().SetHadBubbleRed(false);
    }
    GlobalRedPacketManager::ShowGetRedPacketReward(
        reply.GetRewardNum(), reply.bonusType,
        isBox ? DoubleRewardType::BubbleBox : DoubleRewardType::BubbleRed, reply.nextMultipleRed, {}, false);
}

}  // namespace

void Red2BubblePlane::OnCreate() {
    StartBreathing();
    // A zero vector has no direction and cannot be normalized, so in that rare case the default
    // heading stays.
    if (const Vec2 heading = RandomWithin(Vec2(1)); heading != Vec2(0)) moveDir = glm::normalize(heading);
    clickBtn->OnClick(*this, &Red2BubblePlane::OnTap);
    RefreshShowState(red2BubbleType);
    GCNewLogin::hadBubbleRedEvent->AddEventHandler(*this, &Red2BubblePlane::RefreshShowState);
}

void Red2BubblePlane::OnFrame() {
    Node& bubble = clickBtn->node();
    bubble.SetLocalPosition(
        BorderCheck(bubble.localPosition(), moveDir * kDriftUnitsPerSecond * Rt().clock().delta()));
}

Vec2 Red2BubblePlane::Reach() const {
    // The floor of zero pins the bubble to the middle on an axis where the box is too small, and
    // keeps BorderCheck's lower bound from passing its upper one. A box of 400 by 80 with radius
    // 50 gives 150 by 0.
    return glm::max(moveBox->size() / 2.f - bubbleRadius, Vec2(0));
}

void Red2BubblePlane::StartBreathing() {
    Node& bubble = clickBtn->node();
    // The opposite signs make the bubble wide and flat, 1.1 by 0.9, and then narrow and tall, 0.9
    // by 1.1.
    const Vec2 squash(kBreathDepth, -kBreathDepth);
    tween::Sequence(bubble)
        .Append(tween::Scale(bubble, 1.f + squash, kBreathSeconds).SetEase(scaleCurve))
        .Append(tween::Scale(bubble, 1.f - squash, kBreathSeconds).SetEase(scaleCurve))
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Red2BubblePlane::RefreshShowState(Red2BubbleType changed) {
    if (changed != red2BubbleType) return;
    SetPlaneActive((changed == Red2BubbleType::redPacket && account().hadBubbleRed) ||
                   (changed == Red2BubbleType::Box && account().hadBoxRed));
}

void Red2BubblePlane::SetPlaneActive(bool active) {
    clickBtn->node().SetActive(active);
    if (active) clickBtn->node().SetLocalPosition(RandomWithin(Reach()));
}

Vec2 Red2BubblePlane::BorderCheck(Vec2 start, Vec2 move) {
    const Vec2 wanted = start + move;
    const Vec2 allowed = glm::clamp(wanted, -Reach(), Reach());
    for (const int axis : {0, 1}) {
        // Only the axis that was cut turns round, which makes a bounce. With a reach of 150, a
        // bubble at 149 that moves by 3 stops at 150 and goes back from there.
        if (allowed[axis] != wanted[axis]) moveDir[axis] = -moveDir[axis];
    }
    return allowed;
}

void Red2BubblePlane::OnTap() {
    controller().DataTracking(fmt::format("OpenBubble{}", static_cast<int>(red2BubbleType)));
    if (red2BubbleType == Red2BubbleType::Box) {
        UI().OpenUI<Red2OpenBoxWindow>();
    } else {
        CGBubbleRed::Send(Red2BubbleType::redPacket)->AddMessageEvent(ReceiveBubbleRed);
    }
}

void Red2OpenBoxWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().AddUpdateAction(WhileAlive(*this, &Red2OpenBoxWindow::Update));
    SetProgress(0);
    ctrl().openBtn->OnClick(*this, &Red2OpenBoxWindow::Hammer);
    ctrl().closeBtn->OnClick(*this, [this] {
        controller().DataTracking("OpenBoxWindowClose");
        Close();
    });
}

void Red2OpenBoxWindow::SetProgress(float progress) {
    // Only the picture stops at full. The value itself may pass 1, which is what Hammer waits for.
    currProgress = std::max(progress, 0.f);
    ctrl().progressValue->fillAmount = std::min(currProgress, 1.f);
}

void Red2OpenBoxWindow::Update() {
    if (isStart) SetProgress(currProgress - kDrainPerSecond * Rt().clock().delta());
}

void Red2OpenBoxWindow::Hammer() {
    SetProgress(currProgress + Rt().random().Range(0.f, kMostPerTap));
    // Exactly 1 is not enough. After an error the bar no longer drains and is still above 1, so
    // the next tap asks again.
    if (currProgress <= 1 || isRequest) return;
    isStart = false;
    isRequest = true;
    CGBubbleRed::Send(Red2BubbleType::Box)->AddMessageEvent(ReceiveBubbleRed)->AddErrorAction(*this, [this] {
        isRequest = false;
    });
}

}  // namespace reward
