/*
 * Flies reward icons into a balance and refreshes it afterwards. The Add methods pick the target,
 * wrap the caller's action together with the refresh and the mask, and pass it to Move, which
 * records the route and starts Fly. Fly launches the icons one after another, waits for the last
 * and runs the wrapped action. An icon's landing separately bounces the target, destroys the icon
 * and plays the sounds.
 */
#include "reward/core/services/move_manager.h"

#include "framework/util/bezier_utils.h"
#include "reward/core/core.h"
#include "reward/core/services/sound_manager.h"
#include "reward/core/services/tips_manager.h"
#include "reward/core/window_hooks.h"

namespace reward {

namespace {

constexpr int kFewestIcons = 5;
constexpr int kMostIcons = 9;
constexpr float kLaunchGapSeconds = 0.1f;
constexpr float kFlightSeconds = 1.5f;
constexpr float kQuickFlightSeconds = 0.5f;  // strategy F
constexpr float kShrinkSeconds = 1.5f;
constexpr float kShrunkScale = 0.5f;
constexpr int kPathSegments = 10;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceSeconds = 0.025f;

// The setters tell the bars to catch up with the account.
void ShowGold() {
    // Sets the value it already has, for the sake of the notice; without an account nothing
    // happens.
    if (auto account = controller().gcNewLogin) account->SetCurrentGold(account->currentGold, true);
}

void ShowMoney() {
    if (auto account = controller().gcNewLogin) account->SetCurrentMoney(account->currentMoney, true);
}

void ShowTickets() {
    if (auto account = controller().gcNewLogin) account->SetCurrentTicket(account->currentTicket, true);
}

// Skips empty actions, so the result can be called even when the caller gave none.
Action InOrder(std::vector<Action> actions) {
    return [actions = std::move(actions)] {
        for (const Action& action : actions) {
            if (action) action();
        }
    };
}

void SetMask(bool shown) {
    if (auto* tips = RedPacketTipsManager::Instance()) tips->ShowHideMask(shown);
}

}  // namespace

RedPacketRedMoveManager& RedPacketRedMoveManager::Instance() {
    if (!*instance)
        *instance = engine::Instantiate<RedPacketRedMoveManager>("Prefabs/RedPacketRedMoveManager");
    return **instance;
}

void RedPacketRedMoveManager::AddMoney(Action endAction, bool isShowMask) {
    Node* bar = Hooks().cashBars.Last();
    if (!bar) return InOrder({endAction, ShowTickets, ShowMoney})();
    // endAction comes first, so the bars show whatever it changed in the account.
    Move(nullptr, bar, Masked(isShowMask, InOrder({endAction, ShowMoney, ShowTickets})),
         RedPacketMoveType::RedPacket);
}

void RedPacketRedMoveManager::AddGold(Action endAction) {
    Action end = InOrder({std::move(endAction), ShowGold});
    Node* bar = Hooks().goldBars.Last();
    if (!bar) return end();
    Move(nullptr, bar, std::move(end), RedPacketMoveType::Gold);
}

void RedPacketRedMoveManager::AddPiggyBank(Action endAction) {
    // Wrapped although it is a single action: both end() and Masked call it without testing for an
    // empty one.
    Action end = InOrder({std::move(endAction)});
    Node* icon = Hooks().piggyBankIcons.Last();
    if (!icon) return end();
    Move(nullptr, icon, Masked(true, std::move(end)), RedPacketMoveType::RedPacket);
}

void RedPacketRedMoveManager::Move(Node* start, Node* end, Action endAction, RedPacketMoveType type) {
    // Stored before GetStartPos() is asked, which then falls back to startPos2 if `start` is null.
    startPos = start;
    endPos = end;
    StartRoutine(Fly(GetStartPos(), end, std::move(endAction), type));
}

// The mask stays until the last flight that asked for it has ended.
Action RedPacketRedMoveManager::Masked(bool showMask, Action endAction) {
    // Two overlapping masked flights count to 2: the first to end leaves 1 and the mask stays, the
    // second leaves 0 and takes it away. So the returned action has to run exactly once.
    if (showMask) {
        ++maskedFlights_;
        SetMask(true);
    }
    return [this, showMask, endAction = std::move(endAction)] {
        // Counted down before endAction runs, so that a masked flight started from there shows the
        // mask again.
        if (showMask) --maskedFlights_;
        if (maskedFlights_ == 0) SetMask(false);
        endAction();
    };
}

// The nodes are held weakly because either may be destroyed during the waits.
Routine RedPacketRedMoveManager::Fly(Weak<Node> start, Weak<Node> end, Action endAction,
                                     RedPacketMoveType type) {
    const int count = Rt().random().Range(kFewestIcons, kMostIcons + 1);
    const float flightSeconds = IsStrategy("F") ? kQuickFlightSeconds : kFlightSeconds;
    for (int i = 0; i < count; ++i) {
        co_await Seconds(kLaunchGapSeconds);
        // Stops launching, but the end action below still runs.
        if (!start || !end) break;
        Launch(GetFillGrid(type, *start), *end, flightSeconds);
    }
    // Waits out the icon launched last. With 7 icons the end action comes after 7 * 0.1 + 1.5 =
    // 2.2 seconds, or 1.2 under strategy F.
    co_await Seconds(flightSeconds);
    if (endAction) endAction();
}

Node& RedPacketRedMoveManager::GetFillGrid(RedPacketMoveType type, Node& start) {
    const Image* original = type == RedPacketMoveType::Gold   ? Gold
                            : type == RedPacketMoveType::FuLi ? FuLi
                                                              : redPacket;
    Node& icon = engine::Clone(original->node(), &start);
    // The copy is a child of the start node, so a local position of zero puts it right there.
    icon.SetLocalPosition(Vec2(0));
    icon.SetActive(true);
    return icon;
}

void RedPacketRedMoveManager::Launch(Node& icon, Node& end, float flightSeconds) {
    const Vec2 bend(Rt().random().Range(-2, 2), 0);
    auto path =
        framework::BezierUtils::GetBeizerList(icon.worldPosition(), bend, end.worldPosition(), kPathSegments);
    // The shrink has its own duration: under strategy F the icon lands, and is destroyed, after a
    // third of it.
    tween::Scale(icon, kShrunkScale, kShrinkSeconds);
    tween::WorldPath(icon, std::move(path), flightSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete(WhileAlive(*this, [this, &icon, target = Weak<Node>(end)] {
            if (target) Bounce(*target);
            icon.Destroy();
            // Forgets the explicit start, so that GetStartPos() returns the default again.
            startPos = nullptr;
            RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::getDiamondReward);
            host().OnPlaySound(RedPacketSoundEnum::GetRedPacket);
        }));
}

void RedPacketRedMoveManager::Bounce(Node& target) {
    // Icons land in quick succession and share this one tween. A bounce begun in the middle of
    // another would take the enlarged scale for its resting size.
    if (scale.IsPlaying()) return;
    // Two Yoyo loops go up to 1.1 and back, 0.05 seconds in all.
    scale =
        tween::Scale(target, kBounceScale, kBounceSeconds).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
}

}  // namespace reward
