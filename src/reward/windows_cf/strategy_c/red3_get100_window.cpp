#include "reward/windows_cf/strategy_c/red3_get100_window.h"

#include <cmath>

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/window_adverts.h"

namespace reward {
namespace {

constexpr double kGoalStars = 100;

}  // namespace

void Red3Wheel100Item::Init(size_t index) {
    ShowRow(tables().singleBDraw, index);
}

void Red3Get100Window::OnLoadSuccess() {
    HideNativeAdvert();
    controller().DataTracking("OpenRed3Get100Window");
    DrawWheelWindow::OnLoadSuccess();
}

DrawWheelWindow::Wheel Red3Get100Window::wheel() const {
    return {.playType = CGRed3Lottery::kWheel100,
            .countdown = controller().red3100CountData,
            .chances = account().singleBSurplusCount,
            .isFirstDraw = account().totalUseSingleBCount == 0,
            .isUseOver = RedPacketGlobalConfig::Red3100WindowIsUseOver(),
            .playEvent = "Red3Get100PlayBtnClick",
            .tooFewChancesTip = "抽奖次数不足，请观看广告获得抽奖次数"};
}

void Red3Get100Window::RefreshProgress() {
    const double stars = account().singleBCurLuckyStar;
    ctrl().progressValue->fillAmount = Progress(stars, kGoalStars);
    ctrl().progressText->SetText(PlainNumber(std::trunc(stars)) + "/100");
}

void Red3Get100Window::RefreshRemainCount() {
    const Wheel now = wheel();
    ctrl().startBtnTips->SetText(now.isFirstDraw ? "立即抽奖" : "抽10次");
    ctrl().guideHand->SetActive(now.isFirstDraw || (now.hasChances() && !now.isUseOver));

    const int everyDayMaxLimit = tables().constants.GetMax100DrawCount();
    // A ten-draw may run past the limit.
    const int leftToday = std::max(0, everyDayMaxLimit - account().todayUsedSingleBCount);
    ctrl().countTips->SetText(
        FormatText("每观看一次广告可累计一次抽奖机会，已累计：<color=#E3CD43>{0}</color>次\n"
                   "<color=#E3CD43>每日可抽取{1}次，今日剩余{2}次</color>",
                   now.chances, everyDayMaxLimit, leftToday));
}

}  // namespace reward
