/*
 * Repeats a cycle on the icon: the pig swings, then a tip shows the extra tickets for a while. The
 * tip's text is set when it appears and again whenever the ticket event arrives. A refresh
 * restarts the cycle from the beginning.
 */
#include "reward/windows_cf/strategy_f/red6_piggy_bank_icon.h"

#include "reward/core/core.h"
#include "reward/core/window_hooks.h"
#include "reward/windows_cf/strategy_f/red6_piggy_bank_window.h"

namespace reward {
namespace {

constexpr float animEuler = 20;    // degrees from one side to the other
constexpr float animTime = 0.25f;  // seconds for each step
constexpr int kSwings = 6;
// Six swings and the return to upright make 7 steps of 0.25 s, or 1.75 s. The tip then stays for
// 3.5 s.
constexpr float kSwingSeconds = (kSwings + 1) * animTime;
constexpr float kTipSeconds = 14 * animTime;
constexpr float kSwollenScale = 1.1f;

}  // namespace

bool Red6PiggyBankIcon::isOpen() const {
    return settings()->red6_PiggyBankIcon;
}

void Red6PiggyBankIcon::AwakeAction() {
    RedPacketModel::AwakeAction();
    RedPacketFEvent::ExtraTicketChange->AddEventHandler(*this, &Red6PiggyBankIcon::RefreshTips);
}

// The node is listed only while it is enabled, so users of the hook do not find a disabled icon.
void Red6PiggyBankIcon::OnEnable() {
    Hooks().piggyBankIcons.Add(node());
}

void Red6PiggyBankIcon::OnDisable() {
    Hooks().piggyBankIcons.Remove(node());
}

void Red6PiggyBankIcon::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    // The routine may be stopped while the tip is up, and it would then no longer hide it.
    tipsObj->SetActive(false);
    swing_.Stop();
    // Not the component's own routine, which would stop when another screen hides the icon.
    if (mainBtn) swing_ = engine::StartRoutine(*this, Swing());
}

void Red6PiggyBankIcon::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    UI().OpenUI<Red6PiggyBankWindow>();
}

void Red6PiggyBankIcon::RefreshTips() {
    tipsText->SetText(account().GetShowExtraTicket());
}

void Red6PiggyBankIcon::InitAnim() {
    Node& pig = mainBtn->node();
    // An interrupted sequence can leave the pig tilted or swollen, so each round starts from a
    // reset pose.
    showAnim.Kill();
    pig.rotation = 0;
    pig.scale = Vec2(1);

    showAnim = tween::Sequence(*this);
    // Even steps turn to -10 degrees and odd ones to +10, which makes the 20 degrees from side to
    // side.
    for (int i = 0; i < kSwings; ++i)
        showAnim.Append(tween::Rotate(pig, (i % 2 ? 0.5f : -0.5f) * animEuler, animTime));
    // Join runs beside the step appended last: the pig swells during the sixth swing, then
    // straightens and shrinks together.
    showAnim.Join(tween::Scale(pig, kSwollenScale, animTime))
        .Append(tween::Rotate(pig, 0, animTime))
        .Join(tween::Scale(pig, 1, animTime));
}

Routine Red6PiggyBankIcon::Swing() {
    while (true) {
        InitAnim();
        co_await Seconds(kSwingSeconds);
        tipsObj->SetActive(true);
        RefreshTips();
        co_await Seconds(kTipSeconds);
        tipsObj->SetActive(false);
    }
}

}  // namespace reward
