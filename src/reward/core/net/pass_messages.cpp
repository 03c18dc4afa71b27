#include "reward/core/net/pass_messages.h"

#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

void AddWelfarePoints(const GCADCount& reply) {
    // The welfare window moves its bar by itself.
    const bool windowIsOpen = UI().GetUI("Red4FuLiWindow") != nullptr;
    account().welfareLevel = reply.welfareLevel;
    account().SetWelfareExp(reply.welfareExp, !windowIsOpen);
    if (windowIsOpen) GCNewLogin::WelfareExpMoveChange->BroadCastEvent(reply.welfareExp);
    CGADCount::ShowGetTips(reply.exp);
}

}  // namespace

CGADCount::Ptr CGADCount::SendStaticMessage(double price, bool isActiveClick, int delaySeconds, int adType,
                                            Callback<const GCADCount&> endAction) {
    auto request = std::make_shared<CGADCount>(price, isActiveClick, adType);
    request->endAction = std::move(endAction);
    tween::DelayRegardless(static_cast<float>(delaySeconds), [request] {
        request->SendMessage();
    }).IgnoreTimeScale();
    return request->AddMessageEvent(&ReceiveMsg);
}

void CGADCount::ReceiveMsg(const GCADCount& reply) {
    GCNewLogin& player = account();
    player.todayAdCount = reply.todayAdCount;
    player.totalAdCount = reply.totalAdCount;
    player.cashAdCount = reply.cashAdCount;
    player.hadClock = reply.hadClock;
    player.cumulateClock = reply.cumulateClock;
    player.clockedCashIdList = reply.clockedCashIdList;
    controller().RefreshCanCashList();

    if (RedPacketGlobalConfig::Red3100WindowIsOpen()) {
        if (player.singleBSurplusCount < reply.singleBSurplusCount) {
            Hooks().showImageTips(Red3ImageTipType::Get100Chance);
        }
        player.SetSingleBSurplusCount(reply.singleBSurplusCount);
    }
    if (IsStrategy("D") && reply.exp > 0) AddWelfarePoints(reply);
    Of(reply).endAction(reply);
    if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
}

void CGADCount::ShowGetTips(double welfarePoints) {
    if (welfarePoints > 0) {
        RedPacketGlobalConfig::ShowTips("恭喜获得" + PlainNumber(welfarePoints) + "点福利值");
    }
}

}  // namespace reward
