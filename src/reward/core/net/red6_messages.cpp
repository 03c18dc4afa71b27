/*
 * Handles the replies about ticket packets, the check-in reward and the growing cash amount.
 * Handlers copy the server's totals into the account and open a window with the result. A packet
 * reply also updates the notices and the feature that the packet came from, then reports the
 * amounts to analytics. A level packet that fails or cannot be shown still has to broadcast
 * GamePassRedPacketOver.
 */
#include "reward/core/net/red6_messages.h"

#include "reward/core/core.h"
#include "reward/core/services/red_point.h"
#include "services/analytics/data_tracking_manager.h"

namespace reward {
namespace {

// When a receipt is open already, these tickets get no window of their own, but the caller still
// books them.
void OpenReceipt(int tickets, Red6DividentType type) {
    OpenPacketWindow("Red6ReceiveRedPacketWindow", type,
                     std::make_shared<Red6ReceiveRedPacketParams>(tickets, type));
}

void ShowNotices(const GCRed6RequestRed& reply) {
    GCRegister::Instance->adTips = reply.adTips;
    // Without login data the certification text is dropped, yet both checks below still run.
    if (auto data = GCRegister::Instance->gcNewLoginData()) data->certificationTips = reply.certificationTips;
    controller().CheckADTips();
    controller().CheckCertificationTips();
}

// Touches only the feature that dividentType names, since the other fields may hold defaults. A
// Level reply with a totalSignCount of 0 thus leaves the player's count alone.
void UpdateSourceFeature(const GCRed6RequestRed& reply) {
    if (reply.dividentType == Red6DividentType::Sign) {
        account().totalSignCount = reply.totalSignCount;
        account().hadSign = reply.hadSign;
        Red2RedPoint::BroadRedPointEvent(Red2RedPointType::Red6Sign, !reply.hadSign);
    } else if (reply.dividentType == Red6DividentType::PiggyBank) {
        account().canGetExtraTicket = reply.canGetExtraTicket;
    } else if (reply.dividentType == Red6DividentType::LevelLong) {
        RedPacketFEvent::GamePassRedPacketLongStateChange->BroadCastEvent(false);
    }
}

}  // namespace

void OpenPacketWindow(const std::string& className, Red6DividentType kind, OpenParam record) {
    // True only if this record got its window: false when the class is open already, in which case
    // OpenUI is not called, and also when OpenUI fails.
    const bool isShown = !UI().GetUI(className) && UI().OpenUI(className, std::move(record));
    if (!isShown && kind == Red6DividentType::Level) RedPacketFEvent::GamePassRedPacketOver->BroadCastEvent();
}

CGRed6AddCashNum::Ptr CGRed6AddCashNum::SendStaticMsg() {
    return Send()->AddMessageEvent(&GCRed6AddCashNum::ReceiveMsg);
}

void GCRed6AddCashNum::ReceiveMsg(const GCRed6AddCashNum& reply) {
    constexpr int kSmallestTierId = 0;
    Instance = reply;
    account().increaseCashNeedPass = reply.increaseCashNeedPass;
    account().hadPassForIncreaseCash = reply.hadPassForIncreaseCash;
    // The tier is updated before the event, so listeners find the new amount.
    account().RefreshCashListItem(kSmallestTierId, reply.pointThreeCashNum);
    RedPacketFEvent::CashNumChange->BroadCastEvent();
    // With 5 passes needed, the point is off at 4 and on from 5.
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::Red6CashTime,
                                     reply.hadPassForIncreaseCash >= reply.increaseCashNeedPass);
    UI().OpenUI("Red6AddCashNumWindow");
}

void GCRed6GetDaka::ReceiveMsg(const GCRed6GetDaka& reply) {
    account().currentTicket = reply.currentTicket;
    account().SetReceiveClockIdList(reply.receiveClockIdList);
    UI().CloseUI("Red6DakaWindow");
    // Shows clockTicket, the amount of this reward, while currentTicket above is the new total.
    OpenReceipt(reply.clockTicket, Red6DividentType::Daka);
}

CGRed6RequestRed::Ptr CGRed6RequestRed::SendStaticMsg(Red6DividentType type, double price,
                                                      std::string adSourceId, int targetId) {
    // The error action broadcasts for each type, not just Level. The reply router also runs it on
    // a refusal, and then ReceiveMsg is not called.
    return Send(type, price, std::move(adSourceId), targetId)
        ->AddMessageEvent(&GCRed6RequestRed::ReceiveMsg)
        ->AddErrorAction([] { RedPacketFEvent::GamePassRedPacketOver->BroadCastEvent(); });
}

void GCRed6RequestRed::ReceiveMsg(const GCRed6RequestRed& reply) {
    Instance = reply;
    // Opened before the account changes, so code that runs during the opening still sees the old
    // totals, though Instance is already the new reply.
    OpenReceipt(reply.dividents, reply.dividentType);

    GCNewLogin& player = account();
    // No event: the top bar catches up when the receipt's tickets have flown to it.
    player.currentTicket = reply.currentTicket;
    player.SetExtraTicket(reply.extraTicket, true);
    player.SetCumulateClockInCount(reply.cumulateClockInCount);
    player.SetTodayRedCount(reply.todayRedCount);
    player.multipleIconSurplusTime = reply.multipleIconSurplusTime;

    ShowNotices(reply);
    UpdateSourceFeature(reply);
    if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
    // Reports the amounts of this reply, not the player's totals.
    services::DataTrackingManager::Instance().trackEvent(
        "Get_Coin",
        {{"cash", std::to_string(reply.dividents)}, {"bank", std::to_string(reply.extraDividents)}});
}

}  // namespace reward
