/*
 * Shows the sign-in days and hands a sign-in over to the red packet offer. Loading binds the
 * buttons, and a data refresh redraws the day items and the button from the account, so the window
 * keeps no sign-in state of its own. Pressing the button opens the offer and closes this window,
 * without touching the account.
 */
#include "reward/windows_cf/strategy_f/red6_sign_window.h"

#include "reward/core/core.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"

namespace reward {

void Red6SignListItem::Init(int position) {
    const int day = position + 1;
    // With totalSignCount at 3, positions 0 to 2 (days 1 to 3) show as signed and position 3 does
    // not.
    const bool isSigned = account().totalSignCount >= day;
    title->SetText("第" + std::to_string(day) + "天");
    title->outlineColor = isSigned ? haveSignOutline : noSignOutline;
    haveSignImg->node().SetActive(isSigned);
    bg->sprite = isSigned ? haveSignSprite : noSignSprite;
    bg->SetNativeSize();
}

void Red6SignWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    ctrl().signBtn->OnClick(*this, &Red6SignWindow::OnSignBtnClick);
}

void Red6SignWindow::RefreshData() {
    WindowBase::RefreshData();
    RefreshSignState();
}

void Red6SignWindow::RefreshSignState() {
    int position = 0;
    for (Red6SignListItem* day : ctrl().itemList->GetAllInChildren<Red6SignListItem>()) day->Init(position++);
    ctrl().signBtn->image()->sprite = account().hadSign ? ctrl().haveSignImg : ctrl().noSignImg;
    ctrl().signBtnText->SetText(account().hadSign ? "已签到" : "立即签到");
}

void Red6SignWindow::OnSignBtnClick() {
    if (account().hadSign) return;
    Red6RequestRedPacketWindow::Open(Red6DividentType::Sign);
    Close();
}

}  // namespace reward
