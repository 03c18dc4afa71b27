#include "reward/core/net/cash_messages.h"

#include "reward/core/core.h"
#include "reward/core/services/red_packet_utils.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/analytics/outside_services.h"

namespace reward {
namespace {

void ReportWithdrawal(int tierId) {
    const auto tier = tables().GetCashPageByNum(tierId);
    if (!tier) return;
    services::DataTrackingManager::Instance().trackEvent(
        "Withdraw", {{"withdrawalAmount", RedPacketUtils::GetMoneySHow2(tier->cashAmount)}});
    if (!settings()->trackingCashReport) return;
    const float amount = -static_cast<float>(tier->cashAmount);
    services::TrackingIO::ReportPayment(std::to_string(Rt().clock().NowMillis()), "Withdraw", "CNY", amount);
    LogInfo("Tracking setryzf" + PlainNumber(amount));
}

void CopyCounters(const GCWechatCash& reply) {
    GCNewLogin& player = account();
    player.cashedIdList = reply.cashedIdList;
    player.totalCashCount = reply.totalCashCount;
    player.cumulateClock = reply.cumulateClock;
    player.clockedCashIdList = reply.clockedCashIdList;
    player.cashAdCount = reply.cashAdCount;
    player.totalClock = reply.totalClock;
    player.todayPassCount = reply.todayPassCount;
}

}  // namespace

std::string CGWechatCash::GetPath() const {
    if (IsStrategy("C")) return "c/wechat/cash";
    if (IsStrategy("D")) return "/d/wechat/cash";
    if (IsStrategy("E")) return "/e/wechat/cash";
    if (IsStrategy("F")) return "/f/wechat/cash";
    return CGBase::GetPath();
}

CGWechatCash::Ptr CGWechatCash::SendStaticMsg(int cashId, Callback<> endAction) {
    return Send(cashId, std::move(endAction))->AddMessageEvent(&ReceiveMsg);
}

void CGWechatCash::SendGetDTenSignCash() {
    if (!account().isBindWX()) {
        UI().OpenUI("Red2BindWXWindow");
    } else if (const auto tier = tables().GetDTenSignCashTemplate()) {
        SendStaticMsg(tier->GetId());
    }
}

void CGWechatCash::ReceiveMsg(const GCWechatCash& reply) {
    CopyCounters(reply);
    controller().RefreshCanCashList();
    GlobalRedPacketManager::DaKaProgressChangeEvent->BroadCastEvent();
    if (!reply.result)
        return RedPacketGlobalConfig::OpenTipsWindow(reply.tip.empty() ? "提现失败" : reply.tip);

    ReportWithdrawal(Of(reply).cashId);
    account().SetCurrentMoney(reply.currentMoney, true);
    account().SetCurrentTicket(reply.currentTicket, true);
    if (IsStrategy("F")) account().RefreshCashListItem(reply.cashId, reply.surplusCount);
    controller().haveCanCashListState = GlobalRedPacketManager::kGuideNotDue;
    RedPacketGlobalConfig::OpenTipsWindow(reply.payResult ? "提现成功,已发放到微信账户"
                                                          : "提现成功,请等待审核");
    if (reply.cashPage) tables().SetCashPage(*reply.cashPage);
    // Again, now that the balance and the tiers have changed.
    controller().RefreshCanCashList();

    for (const char* name : {"Red2WithdrawWindow", "Red4SignWindow"}) {
        if (auto* window = UI().GetUI(name)) window->RefreshData();
    }
    Of(reply).endAction();
}

void GCConvertGold::HandleResult() const {
    if (!result) return RedPacketGlobalConfig::ShowTips(tip.empty() ? "兑换失败" : tip);
    RedPacketGlobalConfig::ShowTips("兑换" + PlainNumber(redMoney) + "元");
    account().SetCurrentMoney(currentMoney, true);
    account().SetCurrentGold(currentGold, true);
}

}  // namespace reward
