/*
 * Sends both kinds of sign-in and books their replies. The two senders share one handler, which
 * goes by the reply's signType, copies the balance and progress into the account and then runs the
 * end action held by the request.
 */
#include "reward/core/net/red4_messages.h"

#include "reward/core/core.h"

namespace reward {

CGRed4Sign::Ptr CGRed4Sign::SendTenSignMsg(Callback<> endAction) {
    return Send(kTenDay, std::move(endAction))->AddMessageEvent(&ReceiveSignMsg);
}

CGRed4Sign::Ptr CGRed4Sign::SendSevenSignMsg(Callback<> endAction) {
    return Send(kSevenDay, std::move(endAction))->AddMessageEvent(&ReceiveSignMsg);
}

void CGRed4Sign::ReceiveSignMsg(const GCRed4Sign& reply) {
    GCNewLogin& player = account();
    if (reply.result && reply.signType == kSevenDay) {
        player.SetCurrentMoney(reply.currentMoney, true);
        player.sevenDaySignCount = reply.sevenDaySignCount;
        player.SetSevenDaySignState(reply.sevenDaysHadSign);
        // Runs after the account is up to date, so the action can read the new balance and sign-in
        // state.
        Of(reply).endAction();
    } else if (reply.result && reply.signType == kTenDay) {
        player.SetCurrentMoney(reply.currentMoney, true);
        player.cumulateSignCount = reply.cumulateSignCount;
        // Before the state, whose badge depends on it.
        player.canUseTenSignTurntable = reply.canUseTenSignTurntable;
        player.SetTenDaySignState(reply.tenDaysHadSign);
        Of(reply).endAction();
        RedPacketGlobalConfig::ShowTips("连续签到成功");
    }
    // Stands outside the branches, so it does not depend on result. A ten-day success with a
    // bonusNum of 0.5 shows two tips, one with a bonusNum of 0 just the first.
    if (reply.bonusNum > 0) {
        RedPacketGlobalConfig::ShowTips("恭喜获得" + PlainNumber(reply.bonusNum) + "元红包");
    }
}

}  // namespace reward
