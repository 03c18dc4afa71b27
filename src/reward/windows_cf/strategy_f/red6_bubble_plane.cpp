/*
 * Keeps a set of bubbles whose visibility is stored per index in the preferences, and offers a
 * packet when one is pressed. CloseBubble and ShowBubble write the stored state first and then
 * redraw all the bubbles from it, so the screen follows the preferences.
 */
#include "reward/windows_cf/strategy_f/red6_bubble_plane.h"

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/window_hooks.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {
namespace {

// Keys count from 1: index 0 is stored under the name ending in State1.
std::string StateKey(int index) {
    return "Red6BubblePlaneBubbleState" + std::to_string(index + 1);
}

}  // namespace

void Red6BubbleRed::OnCreate() {
    tween::MoveLocal(mainBtn->node(), {0, upDis}, animDuration)
        .SetEase(animationCurve)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    mainBtn->OnClick(*this, &Red6BubbleRed::Pop);
}

void Red6BubbleRed::Pop() {
    Red6RequestRedPacketWindow::Open(Red6DividentType::Bubble);
    if (Red6BubblePlane* plane = Red6BubblePlane::Instance()) plane->CloseBubble(index);
    controller().DataTracking("Red6BubbleRedMainBtnClick");
}

bool Red6BubblePlane::GetBubbleShowState(int index) {
    // A missing key counts as shown, so all bubbles are there until the first one is popped.
    return Rt().prefs().GetInt(StateKey(index), 1) == 1;
}

void Red6BubblePlane::SetBubbleShowState(int index, bool isShown) {
    Rt().prefs().SetInt(StateKey(index), isShown);
}

bool Red6BubblePlane::isOpen() const {
    return settings()->red6_isOpenBubble;
}

void Red6BubblePlane::AwakeAction() {
    // Before the base, which shows the bubbles at once when the player is logged in.
    red6BubbleReds = node().GetAllInChildren<Red6BubbleRed>(true);
    // The index is the bubble's place among the children, so reordering them attaches the saved
    // states to different bubbles.
    for (int i = 0; i < std::ssize(red6BubbleReds); ++i) red6BubbleReds[i]->SetIndex(i);
    RedPacketModel::AwakeAction();

    // The earlier plane has to be fetched before the next line overwrites the reference to it.
    if (Red6BubblePlane* earlier = Instance()) earlier->node().Destroy();
    *instance = *this;
    Hooks().addBubble = WhileAlive(*this, &Red6BubblePlane::AddBubble);
}

void Red6BubblePlane::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    RefreshState();
}

void Red6BubblePlane::RefreshState() {
    for (int i = 0; i < std::ssize(red6BubbleReds); ++i)
        red6BubbleReds[i]->node().SetActive(GetBubbleShowState(i));
}

void Red6BubblePlane::CloseBubble(int index) {
    SetBubbleShowState(index, false);
    RefreshState();
}

void Red6BubblePlane::ShowBubble(int index) {
    SetBubbleShowState(index, true);
    RefreshState();
}

// Brings back the first popped bubble only. With states 1, 0, 0 it shows index 1 and leaves index
// 2 hidden; with none popped it does nothing.
void Red6BubblePlane::AddBubble() {
    for (int i = 0; i < std::ssize(red6BubbleReds); ++i) {
        if (!GetBubbleShowState(i)) return ShowBubble(i);
    }
}

}  // namespace reward
