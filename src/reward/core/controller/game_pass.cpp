// A passed level: the report, what its reply changes in the account, and the windows that follow.

#include <charconv>

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/net/red5_messages.h"
#include "reward/core/net/red6_messages.h"
#include "reward/core/services/red_point.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;

constexpr float kFollowUpDelaySeconds = 0.5f;
constexpr const char* kWelfareOpenedKey = "lastAutoOpenFuliWindowTime";

std::string Highlighted(const std::string& text) {
    return "<color=#E9FC44>" + text + "</color>";
}

bool StoppedByAntiAddiction() {
    if (!GCRegister::Instance->indulgeState) return false;
    Config::HandleFangChenMi();
    return true;
}

void OpenFirstReward(double yuan) {
    const std::string text =
        "<size=50>获得现金奖励" + Highlighted(PlainNumber(yuan)) + "元</size>\n\n" +
        FormatText(texts().CashChanceTips, Highlighted(std::to_string(account().needPassForExchangeCash)));
    UI().OpenUI("Red2FirstRewardWindow",
                std::make_shared<Red2TipsWindowParameterBase>(text, texts().FirstGetRewardTips));
}

bool HasBadge(Red2RedPointType type) {
    return Red2RedPoint::GetRedPointTypeNum(type) > 0;
}

bool WelfareOpenedWithinADay() {
    const std::string stored = Rt().prefs().GetString(kWelfareOpenedKey);
    int64_t millis = 0;
    std::from_chars(stored.data(), stored.data() + stored.size(), millis);
    return millis > Rt().clock().NowMillis() - framework::GameUtils::DAY_IN_MILLIS;
}

// Strategy D points the player at one feature that has something waiting.
void OpenFeatureWithNews() {
    const int interval = settings()->red4_GamePassOpenWindowInterval;
    if (interval <= 0 || account().todayPassCount % interval != 0) return;
    if (HasBadge(Red2RedPointType::Red3100Plane) && Config::Red3100WindowIsOpen() &&
        !Config::Red3100WindowIsUseOver() && !Config::Red3100WindowIsOverDue()) {
        UI().OpenUI("Red3Get100Window");
    } else if (!WelfareOpenedWithinADay() && HasBadge(Red2RedPointType::Red4FuLi) &&
               settings()->red4_isOpenSign) {
        Rt().prefs().SetString(kWelfareOpenedKey, std::to_string(Rt().clock().NowMillis()));
        UI().OpenUI("Red4FuLiWindow");
    } else if (HasBadge(Red2RedPointType::AllTask) && Config::IsTaskOpen()) {
        Config::OpenTaskWindow();
    }
}

}  // namespace

void GlobalRedPacketManager::SendGamePass(int maxPassId, int playerLevel, Callback<> msgFailAction) {
    if (StoppedByAntiAddiction()) return;
    SendGamePass(std::make_shared<CGGamePass>(maxPassId, playerLevel), {}, std::move(msgFailAction));
}

void GlobalRedPacketManager::SendGamePass(const CGGamePass::Ptr& request,
                                          Callback<const GCGamePass&> onReceive, Callback<> msgFailAction) {
    request->SendMessage();
    request->AddErrorAction(std::move(msgFailAction))
        ->AddMessageEvent(*this, [this, onReceive, level = request->playerLevel](const GCGamePass& reply) {
            // No reply but the log-in's carries the level, and the 88 wheel unlocks by it.
            if (reply.result == GCGamePass::kPassed && !reply.indulgeState)
                account().playerLevel = std::max(account().playerLevel, level);
            ReceiveGamePass(reply);
            onReceive(reply);
        });
}

void GlobalRedPacketManager::SendDUserLuckGamePass(int maxPassId, int playerLevel, Callback<> onClose,
                                                   Callback<> msgFailAction) {
    if (!IsStrategy("D") || !settings()->red4_OpenLuckRed) {
        SendGamePass(maxPassId, playerLevel, std::move(msgFailAction));
    } else if (!StoppedByAntiAddiction()) {
        UI().OpenUI("Red4LuckPacketWindow",
                    std::make_shared<Red4LuckPacketParams>(maxPassId, playerLevel, onClose.function(),
                                                           msgFailAction.function()));
    }
}

void GlobalRedPacketManager::CheckRedPacket(int maxLevel) {
    if (IsStrategy("E") && (maxLevel != 0 || Hooks().checkTimeCanTrigger())) {
        CGRed5RedTrigger::SendStaticMsg(maxLevel);
    }
}

void GlobalRedPacketManager::ReceiveGamePass(const GCGamePass& reply) {
    if (reply.needCaptcha) CGRed6CaptchaCheck::OpenVerifyCodeView();
    if (reply.result == GCGamePass::kIgnored) return;
    if (reply.indulgeState) return Config::HandleFangChenMi();
    if (!gcNewLogin) return;

    RefreshGameInfo(reply);
    UpdateWithdrawalGuide(reply);
    Config::OnGamePassOpen(reply.isSuccessPass());
    OpenPassReward(reply);
    GamePassCountChangeEvent->BroadCastEvent();
    if (IsStrategy("F") && reply.result == GCGamePass::kPassed) {
        OpenPacketWindow("Red6RequestRedPacketWindow", Red6DividentType::Level,
                         std::make_shared<Red6RequestRedPacketParameter>(Red6DividentType::Level, 0));
        Hooks().addBubble();
    }
}

void GlobalRedPacketManager::RefreshGameInfo(const GCGamePass& reply) {
    if (!gcNewLogin) return;
    closeAction = WhileAlive(*this, [this, advert = reply.hadAdShow] {
        ShowAD(advert);
        CheckGamePassOpenWindow();
    });

    GCNewLogin& player = *gcNewLogin;
    if (Config::Red388IsOpen()) {
        player.singleADrawRemainTime = reply.singleADrawRemainTime;
        Refresh88PlaneRedPoint();
        InitRed388CountData();
    }
    if (Config::Red3100WindowIsOpen()) {
        player.singleBDrawRemainTime = reply.singleBDrawRemainTime;
        Refresh100PlaneRedPoint();
        InitRed3100CountData();
    }

    player.SetHadBubbleRed(reply.hadBubbleRed);
    player.SetHadBubbleBox(reply.hadBoxRed);
    player.SetRedPoint(reply.redPoint);
    player.todayPassCount = reply.todayPassCount;
    player.hadClock = reply.hadClock;
    player.clockedCashIdList = reply.clockedCashIdList;
    player.SetTotalPassCount(reply.totalPassCount);
    player.cumulateClock = reply.cumulateClock;
    player.increaseCashNeedPass = reply.increaseCashNeedPass;
    player.hadPassForIncreaseCash = reply.hadPassForIncreaseCash;
    if (IsStrategy("B")) player.surplusCashDrawTime = reply.surplusCashDrawTime;
    player.needPassForExchangeCash = reply.needPassForExchangeCash;
    player.SetCurrentMoney(reply.currentMoney, IsStrategy("B"));
    if (reply.bonusType == kGoldBonusType) player.SetCurrentGold(reply.currentGold, false);
    player.totalCashDrawCount = reply.totalCashDrawCount;

    player.RefreshRed6RedPoint();
    RefreshCanCashList();
}

void GlobalRedPacketManager::UpdateWithdrawalGuide(const GCGamePass& reply) {
    const bool hasWithdrawn = IsStrategy("F") && account().totalCashCount != 0;
    if (account().surplusCashDrawTime > 0) {
        InitCashLotteryData();
        haveExchangeCashState = 1;
    } else if (!canCashList.empty() && haveCanCashListState == kGuideNotDue && !hasWithdrawn) {
        haveCanCashListState = kGuideDue;
    }

    const bool followsTheReward = IsStrategy("D") || (IsStrategy("B") && reply.totalCashDrawCount == 1);
    if (haveCanCashListState == kGuideDue && followsTheReward) {
        closeAction = WhileAlive(*this, [this, first = closeAction] {
            first();
            ShowGuideCashTipsWindow();
        });
    }
}

void GlobalRedPacketManager::OpenPassReward(const GCGamePass& reply) {
    const double amount = reply.GetRewardNum();
    if (IsStrategy("B") && account().totalPassCount == 1) {
        if (amount > 0) OpenFirstReward(amount);
        return;
    }
    for (const char* name :
         {"Red2GetCashRewardWindow", "Red3GetRedPacketRewardWindow", "Red4GetCashRewardWindow"}) {
        UI().CloseUI(name);
    }
    if (IsStrategy("B") ? reply.isSuccessPass() : amount > 0) {
        ShowGetRedPacketReward(amount, reply.bonusType, DoubleRewardType::GamePass, reply.nextMultipleRed,
                               closeAction, false);
    }
}

void GlobalRedPacketManager::ShowGetRedPacketReward(double money, int bonusType, DoubleRewardType reason,
                                                    double extraMoney, Callback<> onClose,
                                                    bool isShowNative) {
    if (IsStrategy("C")) {
        UI().OpenUI("Red3GetRedPacketRewardWindow",
                    std::make_shared<Red3GetRedPacketRewardParams>(money, bonusType, extraMoney, isShowNative,
                                                                   reason, onClose.function()));
        return;
    }
    const bool isTask = reason == DoubleRewardType::EveryDayTask || reason == DoubleRewardType::Achieve;
    const char* window = "Red2GetCashRewardWindow";
    if (IsStrategy("D")) window = isTask ? "Red4SmallGetRewardWindow" : "Red4GetCashRewardWindow";
    UI().OpenUI(window,
                std::make_shared<Red2GetCashRewardParams>(money, bonusType, reason, onClose.function()));
}

void GlobalRedPacketManager::CheckGamePassOpenWindow() {
    if (IsStrategy("D")) tween::Delay(*this, kFollowUpDelaySeconds, &OpenFeatureWithNews);
}

void GlobalRedPacketManager::ShowGuideCashTipsWindow() {
    haveCanCashListState = kGuideShown;
    UI().OpenUI("Red2FirstRewardWindow",
                std::make_shared<Red2TipsWindowParameterBase>(
                    "恭喜你获得新手提现机会\n\n当前余额" + Highlighted(account().GetCurrentMoney()),
                    "立即提现", [] { UI().OpenUI("Red2WithdrawWindow"); }));
}

}  // namespace reward
