/*
 * Keeps two displays of the way to a withdrawal chance up to date. The task plane works out its
 * goal from the table's steps and compares it with all passes so far, and redraws on passes,
 * log-in data and the cash lottery's countdown. The progress plane takes the missing passes
 * straight from the account, and redraws when it is enabled or the pass count changes.
 */
#include "reward/windows_ab/strategy_b/cash_chance_planes.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/strategy_b/chance_lottery_window.h"

namespace reward {
namespace {

// The ladder's last step repeats without end.
int64_t PassesForChances(const std::vector<ExchangeCashTemplate>& ladder, int64_t chances) {
    // With steps of 2, 3 and 5 passes, four chances need 2 + 3 + 5 + 5 = 15. The ladder must not
    // be empty, as its last step is read even when no chance lies beyond it.
    int64_t passes = 0;
    for (int64_t i = 0; i < std::min(chances, std::ssize(ladder)); ++i) passes += ladder[i].needPassCount;
    return passes + std::max<int64_t>(chances - std::ssize(ladder), 0) * ladder.back().needPassCount;
}

}  // namespace

void Red2TaskPlane::OnCreate() {
    redPacketBtn->OnClick([] {
        controller().DataTracking("TaskPlaneClick");
        UI().OpenUI("Red2WithdrawWindow");
    });
    shake_.Attach(redPacketBtn->node());
}

void Red2TaskPlane::OnFirstFrame() {
    GlobalRedPacketManager::GamePassCountChangeEvent->AddEventHandler(*this, &Red2TaskPlane::Refresh);
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &Red2TaskPlane::Refresh);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red2TaskPlane::RefreshCountData);
    // Account data that came before the handlers were added will not be announced to them, so it
    // is drawn now.
    if (hasAccount()) Refresh();
}

void Red2TaskPlane::RefreshCountData(const CountData& countdown) {
    if (countdown.countType == CountType::CashLottery) Refresh();
}

void Red2TaskPlane::Refresh() {
    if (!controller().isInitModels) return;
    // Without a ladder there is no goal to show.
    const auto& ladder = tables().cashChance;
    node().SetActive(!ladder.empty());
    if (ladder.empty()) return;

    // A chance that waits to be drawn is counted already, and stays the goal until then.
    const GCNewLogin& player = account();
    // With a count of 3, the goal is the third chance while surplusCashDrawTime is above zero, and
    // the fourth otherwise.
    const int64_t chances = int64_t{player.totalCashDrawCount} + (player.surplusCashDrawTime > 0 ? 0 : 1);
    const int64_t needed = PassesForChances(ladder, chances);
    // Passes beyond the goal are cut off, so 18 passes for a goal of 15 read 15/15 and count as
    // ready.
    const int64_t done = std::min<int64_t>(player.totalPassCount, needed);
    const bool isReady = done == needed;

    const std::string& missingTips =
        player.totalCashDrawCount == 0 ? texts().TaskPlaneTips01 : texts().TaskPlaneTips02;
    mainDesc->SetText(isReady ? texts().TaskPlaneTips03 : FormatText(missingTips, needed - done));
    shake_.SetShaking(isReady);
    canCashTipsIcon->SetActive(isReady);
    progressText->SetText(fmt::format("{}/<color=#FF9313>{}</color>", done, needed));
    // Steps that add up to zero would otherwise leave the bar with a length of zero.
    progressValue->fillAmount = Progress(done, std::max<int64_t>(needed, 1));
}

void Red2CashProgressPlane::OnCreate() {
    getCashBtn->OnClick([this] {
        controller().DataTracking("cashProgressBtnClick");
        RedPacketGlobalConfig::OpenTipsWindow(cashProgressDesc->text());
    });
    lotteryExplainBtn->OnClick([] {
        controller().DataTracking("cashProgressExplainBtnClick");
        UI().OpenUI<Red2CashLotteryExplainWindow>();
    });
    tips->SetText(texts().Red2CashProgressPlaneTips);
    GlobalRedPacketManager::LoginDataEvent->AddEventHandler(*this, &Red2CashProgressPlane::CheckOpenState);
    // On the main screen it is enabled only once, and would go stale.
    GlobalRedPacketManager::GamePassCountChangeEvent->AddEventHandler(
        *this, &Red2CashProgressPlane::RefreshProgress);
    CheckOpenState();
}

void Red2CashProgressPlane::CheckOpenState() {
    // Before the log-in has succeeded the node keeps its state, and LoginDataEvent runs the check
    // again.
    if (controller().isLoginSuccess) node().SetActive(IsStrategy("B"));
}

void Red2CashProgressPlane::RefreshProgress() {
    const int missing = account().needPassForExchangeCash;
    const double step = account().exchangeTimeCashPassNum;
    cashProgressDesc->SetText(FormatText(texts().CashChanceTips, missing));
    // With a step of 5 and 2 passes missing, the bar stands at 3 of 5. A step of zero leaves it
    // empty.
    cashProgressValue->fillAmount = step > 0 ? Progress(step - missing, step) : 0;
}

}  // namespace reward
