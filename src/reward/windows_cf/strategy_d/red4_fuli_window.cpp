/*
 * Runs the welfare window and its main-screen entry. Both earning buttons pass an Allowance check
 * and then Earn, which sends the request and hands a matching reply to AcceptGetOne or
 * AcceptWatch; these store the new allowance in the account and restart the countdown. Point
 * changes arrive through account events: one redraws the window, the other starts a flight whose
 * landing calls AnnouncePoints. isSendMsg allows one request at a time for both buttons, and
 * flightsUnderWay_ tells OnClose whether points are still unannounced.
 */
#include "reward/windows_cf/strategy_d/red4_fuli_window.h"

#include <algorithm>

#include "ads/ad_manager.h"
#include "reward/core/core.h"
#include "reward/core/services/move_manager.h"
#include "reward/core/services/red_point.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/window_adverts.h"
#include "reward/windows_cf/strategy_d/red4_fuli_reward_window.h"

namespace reward {
namespace {

constexpr float kPulseScale = 1.1f, kPulseSeconds = 1.2f;

// How often, and how soon, one of the two earning buttons may be used.
struct Allowance {
    int usesLeft;
    // A reference to the controller's timer, so an Allowance is built afresh for each use and not
    // kept.
    const CountData& coolDown;

    bool isCoolingDown() const { return coolDown.isStarted() && !coolDown.isCountOver; }

    std::string Caption() const {
        // The countdown shows only while uses are left: with 0 left and a timer still running, the
        // caption reads 0 remaining.
        if (usesLeft > 0 && isCoolingDown()) return coolDown.countStr;
        return FormatText("今日剩余{0}次", std::to_string(usesLeft));
    }

    // Tells the player why not.
    bool Refuses() const {
        if (usesLeft > 0 && !isCoolingDown()) return false;
        // The spent allowance is named first, since waiting would not help then.
        RedPacketGlobalConfig::ShowTips(usesLeft <= 0 ? "今日次数已用尽" : "请等待倒计时结束后再试");
        return true;
    }
};

Allowance GetOneAllowance() {
    return {account().surplusCanMultipleWelfareAdCount, controller().Red4CanMultipleWelfareTimeData};
}

Allowance WatchAllowance() {
    return {account().surplusNoMultipleWelfareAdCount, controller().Red4NoMultipleWelfareTimeData};
}

void AcceptGetOne(const GCADCount& reply) {
    // Without a multiplied amount there is nothing further to offer, so the reward window stays
    // shut.
    if (reply.multipleExp > 0)
        UI().OpenUI<Red4FuliRewardWindow>(
            std::make_shared<Red4FuliRewardParams>(reply.exp, reply.multipleExp));
    account().surplusCanMultipleWelfareAdCount = reply.surplusCanMultipleWelfareAdCount;
    account().surplusCanMultipleWelfareTime = reply.surplusCanMultipleWelfareTime;
    controller().InitRed4CanMultipleWelfareTimeData();
}

void AcceptWatch(const GCADCount& reply) {
    account().surplusNoMultipleWelfareAdCount = reply.surplusNoMultipleWelfareAdCount;
    account().surplusNoMultipleWelfareTime = reply.surplusNoMultipleWelfareTime;
    controller().InitRed4NoMultipleWelfareTimeData();
}

// The account's own total, not the flight's: a later reply or log-in may have changed it meanwhile.
void AnnouncePoints() {
    account().SetWelfareExp(account().welfareExp, true);
}

}  // namespace

void Red4FuLiWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    HideNativeAdvert();
    controller().DataTracking("OpenRed4FuLiWindow");
    ctrl().getOneBtn->OnClick(*this, &Red4FuLiWindow::OnGetOneClick);
    ctrl().watchAdBtn->OnClick(*this, &Red4FuLiWindow::OnWatchAdClick);
    ctrl().closeBtn->OnClick(*this, &Red4FuLiWindow::Close);
    ctrl().fuLiListItemClone->node().SetActive(false);

    GCNewLogin::WelfareExpChange->AddEventHandler(*this, &Red4FuLiWindow::RefreshData);
    GCNewLogin::WelfareExpMoveChange->AddEventHandler(*this, &Red4FuLiWindow::ShowMoveManager);
    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red4FuLiWindow::RefreshCountData);

    if (Red2RedPoint::GetRedPointTypeNum(Red2RedPointType::Red4TenSign) > 0) {
        tween::Scale(ctrl().watchAdBtn->node(), kPulseScale, kPulseSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

void Red4FuLiWindow::RefreshData() {
    WindowBase::RefreshData();
    RefreshFuliProgress();
    RefreshCashList();
}

void Red4FuLiWindow::OnClose() {
    WindowBase::OnClose();
    // Landings are tied to the window's life, so points still in flight are announced here, once
    // for however many flights there are.
    if (flightsUnderWay_ > 0) AnnouncePoints();
}

int Red4FuLiWindow::GetCurrExp() {
    const auto& levels = tables().welfareLevelInfo;
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1.
    if (levels.empty()) return 0;
    // Levels count from 1 and rows from 0. With 10 rows, level 3 reads index 2, level 0 reads
    // index 0 and level 12 stays on index 9.
    return levels[std::clamp(account().welfareLevel, 1, static_cast<int>(levels.size())) - 1].nextLevelExp;
}

void Red4FuLiWindow::RefreshFuliProgress() {
    const int64_t need = GetCurrExp(), points = account().welfareExp;
    ctrl().topPlayerLevel->SetText(std::to_string(account().welfareLevel));
    ctrl().topProgressText->SetText(std::to_string(points) + "/" + std::to_string(need));
    ctrl().topProgressValue->fillAmount = Progress(static_cast<double>(points), static_cast<double>(need));
    ctrl().topProgressDesc1->SetText("收集" + std::to_string(need));
    // Never below zero: with 100 needed, 70 points leave 30 and 130 points leave 0.
    ctrl().topProgressDesc2->SetText("即可升级,还差" + std::to_string(std::max<int64_t>(need - points, 0)));
    RefreshCanMultiRemainTime();
    RefreshNoMultiRemainTime();
}

void Red4FuLiWindow::RefreshCanMultiRemainTime() {
    ctrl().getOneRemainText->SetText(GetOneAllowance().Caption());
}

void Red4FuLiWindow::RefreshNoMultiRemainTime() {
    ctrl().watchAdRemainText->SetText(WatchAllowance().Caption());
}

void Red4FuLiWindow::RefreshCountData(const CountData& countdown) {
    if (countdown.countType == CountType::Red4CanMultiWelfare) RefreshCanMultiRemainTime();
    if (countdown.countType == CountType::Red4NoMultiWelfare) RefreshNoMultiRemainTime();
}

// Rows are made as they are needed, since a new log-in may bring a table of another length.
void Red4FuLiWindow::RefreshCashList() {
    size_t shown = 0;
    for (const DWelfareLevelTemplate& level : tables().welfareLevelInfo) {
        if (level.bonusNum == DWelfareLevelTemplate::kNoReward) continue;
        const auto tier = tables().GetCashPageByNum(level.bonusNum);
        // A level whose tier is not in the cash table gets no row, and shown does not advance, so
        // the list has no gap.
        if (!tier) continue;
        // Existing rows are refilled before new ones are cloned: with three rows and five to show,
        // two are added.
        if (shown == _red4FuLiItems.size()) {
            _red4FuLiItems.push_back(&engine::Clone(*ctrl().fuLiListItemClone, ctrl().fuLiListView));
            _red4FuLiItems.back()->node().name = std::to_string(shown);
        }
        _red4FuLiItems[shown++]->Init(level, *tier);
    }
    // Surplus rows are hidden, not destroyed, and can be reused by a later refresh.
    for (size_t i = 0; i < _red4FuLiItems.size(); ++i) _red4FuLiItems[i]->node().SetActive(i < shown);
}

void Red4FuLiWindow::ShowMoveManager(int) {
    // Counted, not flagged, because a second flight may start before the first lands.
    ++flightsUnderWay_;
    const Action land = WhileAlive(*this, [this] {
        --flightsUnderWay_;
        AnnouncePoints();
    });
    RedPacketRedMoveManager::Instance().Move(nullptr, &ctrl().topProgressText->node(), land,
                                             RedPacketMoveType::FuLi);
}

void Red4FuLiWindow::OnGetOneClick() {
    // Refuses comes first so that the player is told the reason; a press during a pending request
    // is dropped silently.
    if (GetOneAllowance().Refuses() || isSendMsg) return;
    // No video is played on this path, so the price is 0.
    Earn(*this, CGADCount::kWelfareGetOne, 0, &AcceptGetOne);
}

void Red4FuLiWindow::OnWatchAdClick() {
    // Waiting for a reply stops the press here, and not after the video, which would then go unpaid.
    if (WatchAllowance().Refuses() || isSendMsg) return;
    if (!ads::AdManager::Instance().canShowRewardAd(true))
        return RedPacketGlobalConfig::ShowTips("视频还没准备好,请稍后重试");
    // The video can outlast the window, so only a weak handle is kept; Earn still sends the
    // request when it is empty.
    ShowWelfareVideo("Red4FuliWatchClick", [window = Weak(*this)](const ads::AdInfo& ad) {
        Earn(window, CGADCount::kWelfareWatch, ad.price, &AcceptWatch);
    });
}

void Red4FuLiWindow::Earn(Weak<Red4FuLiWindow> window, int adType, double price,
                          void (*accept)(const GCADCount&)) {
    // Set when the request goes out, not when the video starts.
    if (window) window->isSendMsg = true;
    const auto unlock = [window] {
        if (window) window->isSendMsg = false;
    };
    CGADCount::SendStaticMessage(price, true, 0, adType, [=](const GCADCount& reply) {
        // Unlocks before the type check, so a reply of another type cannot leave both buttons
        // blocked.
        unlock();
        if (reply.adType != adType) return;
        accept(reply);
        // Comes after accept, so that the red point is refreshed with the new allowance already in
        // the account.
        account().RefreshRed4FuliRedPoint();
    })->AddErrorAction(unlock);
}

bool Red4FuLiModel::isOpen() const {
    // The limit itself is excluded: with a limit of 10, the entry is open at 9.99 and closed at
    // 10.
    return settings()->red4_isOpenFuLi && CGBase::GetPlayerTotalMoney() < settings()->taskOpenCashLimit;
}

void Red4FuLiModel::MainBtnClickAction() {
    RedPacketModel::MainBtnClickAction();
    UI().OpenUI<Red4FuLiWindow>();
}

}  // namespace reward
