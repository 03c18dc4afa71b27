/*
 * Leads from the help text to a request for a bubble packet. Closing, also through the try button,
 * broadcasts the event on which Red6MultiRedIcon starts its countdown afresh.
 */
#include "reward/windows_cf/strategy_f/red6_ad_help_window.h"

#include "reward/core/controller/red_packet_f_event.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {

void Red6ADHelpWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ctrl().tryBtn->OnClick(*this, &Red6ADHelpWindow::TryBtnHandler);
}

void Red6ADHelpWindow::OnClose() {
    WindowBase::OnClose();
    RedPacketFEvent::Red6RedHelpShowIcon->BroadCastEvent();
}

void Red6ADHelpWindow::TryBtnHandler() {
    Close();
    Red6RequestRedPacketWindow::Open(Red6DividentType::Bubble);
}

}  // namespace reward
