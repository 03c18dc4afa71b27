#include "reward/windows_ab/strategy_b/wallet_window.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {
namespace {

constexpr float kGoalWidth = 120, kGoalHeight = 200;
constexpr int kDoneDaysInView = 6;
constexpr int kMostGoalDays = 3660;  // against an absurd setting
constexpr Color kDoneDayColor{1, 0, 0, 1};

float TodayProgress() {
    return Progress(account().GetTodayClockCount(), account().perClockNeedPass);
}

}  // namespace

void Red2WalletGoalItem::BlindUI() {
    const int position = listData->index;
    const bool isDone = position < account().cumulateClock;
    const bool isUnderWay = position == account().cumulateClock && !account().hadClock;

    dayText->SetText(FormatText(isDone ? "<size=30>打卡{0}天</size>" : "{0}天", position + 1));
    dayText->color = isDone ? kDoneDayColor : engine::kBlack;
    redPoint->SetActive(isDone);
    haveFinishImg->SetActive(isDone || isUnderWay);
    noFinishImg->SetActive(!isDone && !isUnderWay);
    progressValue->node().SetActive(isUnderWay);
    progressValue->fillAmount = TodayProgress();
    desc->SetText(FormatText(texts().ClockGoalTips, account().perClockNeedPass));
}

void Red2WalletWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    controller().DataTracking("OpenWalletWindow");
    ctrl().backBtn->OnClick(*this, [this] {
        controller().DataTracking("WalletCloseBtnClick");
        Close();
    });
    ctrl().cashBtn->OnClick(*this, [this] {
        controller().DataTracking("WalletCashBtn");
        Close();
        UI().OpenUI("Red2WithdrawWindow");
    });
    GCNewLogin::currMoneyChange->AddEventHandler(*this, &Red2WalletWindow::RefreshMoney);
    ShowNativeAdvert(*ctrl().adRect, "GetWalletWindow", ctrl());
}

void Red2WalletWindow::RefreshData() {
    WindowBase::RefreshData();
    RefreshClock();
    RefreshMoney();
}

void Red2WalletWindow::OnClose() {
    WindowBase::OnClose();
    GCNewLogin::currMoneyChange->RemoveEventHandler(*this, &Red2WalletWindow::RefreshMoney);
    HideNativeAdvert();
}

void Red2WalletWindow::RefreshMoney() {
    ctrl().balanceText->SetText("<size=66>￥</size>" + account().GetCurrentMoney());
}

void Red2WalletWindow::RefreshClock() {
    const GCNewLogin& player = account();
    ctrl().clockTips->SetText(fmt::format("{},您已连续打卡<color=#FF0000>{}</color>天",
                                          player.hadClock ? "今日已打卡" : "今日未打卡",
                                          player.cumulateClock));
    ctrl().clockProgressTips->SetText(FormatText(texts().ClockProgressTips, player.GetTodayClockCount(),
                                                 player.perClockNeedPass, player.perClockNeedPass));
    BuildGoalList();
    ctrl().clockTipsProgressValue->fillAmount = TodayProgress();
}

void Red2WalletWindow::BuildGoalList() {
    SameItemListManager& list = sameItemSizeListManager;
    list.InitData(*ctrl().listScrollRect, false);
    const int days = std::min(settings()->maxSignDay, kMostGoalDays);
    for (int i = 0; i < days; ++i)
        list.AddListItem({"Prefabs/Red2WalletGoalListItem", kGoalWidth, kGoalHeight});
    list.InitList();
    list.JumpOneColumn(std::max(account().cumulateClock, kDoneDaysInView) - kDoneDaysInView);
}

}  // namespace reward
