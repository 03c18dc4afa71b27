/*
 * Counts down the seconds the account reports and hides the icon at the end. The refresh and the
 * help window's event both lead to ShowIcon, which stops the running countdown first, so that two
 * routines do not write the same text.
 */
#include "reward/windows_cf/strategy_f/red6_multi_red_icon.h"

#include <fmt/core.h>

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red6_ad_help_window.h"

namespace reward {

void Red6MultiRedIcon::AwakeAction() {
    RedPacketModel::AwakeAction();
    RedPacketFEvent::Red6RedHelpShowIcon->AddEventHandler(*this, &Red6MultiRedIcon::ShowIcon);
}

void Red6MultiRedIcon::RefreshMainBtnState() {
    RedPacketModel::RefreshMainBtnState();
    ShowIcon();
}

void Red6MultiRedIcon::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    UI().OpenUI<Red6ADHelpWindow>();
}

void Red6MultiRedIcon::ShowIcon() {
    countdown_.Stop();
    // Not the component's own routine, which would stop when another screen hides the icon.
    countdown_ = engine::StartRoutine(*this, CountDown());
}

Routine Red6MultiRedIcon::CountDown() {
    ShowButton(true);
    // The account is read once at the start; a time of 0 skips the loop and hides the icon at
    // once.
    for (remainSecond = account().multipleIconSurplusTime; remainSecond > 0; --remainSecond) {
        // Minutes wrap at the hour: 125 seconds reads 02:05, and so does 3725.
        timeText->SetText(fmt::format("{:02}:{:02}", remainSecond / 60 % 60, remainSecond % 60));
        co_await Seconds(1);
    }
    ShowButton(false);
}

void Red6MultiRedIcon::ShowButton(bool isShown) {
    if (mainBtn) mainBtn->node().SetActive(isShown);
    timeText->node().SetActive(isShown);
}

}  // namespace reward
