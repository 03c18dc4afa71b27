/*
 * Lists the check-in rows with their progress and lets the player claim them. The window clones
 * its template once for each table entry, and every clone draws itself from its own entry and the
 * account's count of days. A claim goes to the server, and its reply is handled by the message
 * class rather than by the row.
 */
#include "reward/windows_cf/strategy_f/red6_daka_window.h"

#include <fmt/core.h>

#include "reward/core/core.h"
#include "reward/core/net/red6_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/shared/advert_claim.h"
#include "reward/windows_ab/common/shared/progress.h"

namespace reward {

void Red6DakaItem::Init(const FClockInPageTemplate& row) {
    clockInPageTemplate = row;
    Refresh();
}

void Red6DakaItem::Refresh() {
    // With 3 days done of 7, the row asks for 7 days and its progress reads 3/7.
    const int days = account().cumulateClockInCount;
    const int needed = clockInPageTemplate.needClockInNum;
    const double yuan = RedPacketUtils::ChangeTicketToMoney(clockInPageTemplate.redTickets);
    desc->SetText(fmt::format("打卡 满{}天 可领", needed));
    cashNum->SetText(RedPacketUtils::GetMoneySHow2(yuan) + "元");
    progressImg->fillAmount = Progress(days, needed);
    progressValue->SetText(fmt::format("{}/{}", days, needed));
    RefreshState(clockInPageTemplate.State());
}

// One state is on show at a time, while the icon stays for both unfinished states and goes only
// when the row is finished.
void Red6DakaItem::RefreshState(ClockInState state) {
    ingObj->SetActive(state == ClockInState::Ing);
    canGetObj->SetActive(state == ClockInState::CanGet);
    finishObj->SetActive(state == ClockInState::Finish);
    iconObj->SetActive(state != ClockInState::Finish);
}

// The server decides whether the row may be claimed.
void Red6DakaItem::OnGetBtnClick() {
    // Locked before sending, so a second press cannot send the same claim again. Here only an
    // error unlocks it.
    getRewardBtn->SetInteractable(false);
    TellFailure(CGRed6GetDaka::Send(clockInPageTemplate.id)
                    ->AddMessageEvent(&GCRed6GetDaka::ReceiveMsg)
                    ->AddErrorAction(*this, [this] { getRewardBtn->SetInteractable(true); }));
}

void Red6DakaWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &WindowBase::Close);
    const GCNewLogin& player = account();
    ctrl().dayNum->SetText(std::to_string(player.cumulateClockInCount));
    ctrl().progress->SetText(
        player.todayRedCount < player.perClockNeedPass
            ? fmt::format("领取红包{}/{}次", player.todayRedCount, player.perClockNeedPass)
            : "今日已完成,请明日再来");
    InitItem();
}

void Red6DakaWindow::InitItem() {
    // Old rows go first, or filling the list again would show them twice.
    ctrl().itemLayout->DestroyChildren();
    for (const FClockInPageTemplate& row : tables().clockInPage) {
        Red6DakaItem& item = engine::Clone(*ctrl().rowTemplate, ctrl().itemLayout);
        item.node().SetActive(true);
        item.Init(row);
    }
}

}  // namespace reward
