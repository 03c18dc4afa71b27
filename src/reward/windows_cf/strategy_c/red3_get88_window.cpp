#include "reward/windows_cf/strategy_c/red3_get88_window.h"

#include "reward/core/core.h"
#include "reward/core/services/image_manager.h"
#include "reward/core/services/red_packet_utils.h"

namespace reward {
namespace {

constexpr double kGoalYuan = 88;

}  // namespace

void Red3Wheel88Item::Init(size_t index) {
    ShowRow(tables().singleADraw, index);
    tips->SetActive(index == 0 && GetTemplate() &&
                    GetTemplate()->bonusType == RedPacketImageManager::C_DRAW_REWARD_TYPE3_CASH);
}

void Red3Get88Window::OnLoadSuccess() {
    controller().DataTracking("OpenRed3Get88Window");
    ctrl().cashBtn->OnClick(*this, &Red3Get88Window::OnCashBtnPressed);
    ctrl().goGetCountBtn->OnClick(*this, &Red3Get88Window::GoGetChances);
    DrawWheelWindow::OnLoadSuccess();
}

DrawWheelWindow::Wheel Red3Get88Window::wheel() const {
    return {.playType = CGRed3Lottery::kWheel88,
            .countdown = controller().red388CountData,
            .chances = account().singleASurplusCount,
            .isFirstDraw = account().totalUseSingleACount == 0,
            .isUseOver = RedPacketGlobalConfig::Red388IsUseOver(),
            .playEvent = "Red3Get88PlayBtnClick",
            .tooFewChancesTip = "抽奖次数不足，请领取在线红包获得抽奖次数"};
}

void Red3Get88Window::CloseWindow() {
    if (!isDrawing()) Close();
}

void Red3Get88Window::RefreshProgress() {
    ctrl().balanceText->SetText(
        FormatText("累计现金：{0}元/88元", RedPacketUtils::GetMoneySHow(account().singleACurrentMoney)));
}

void Red3Get88Window::RefreshRemainCount() {
    const Wheel now = wheel();
    const bool usedUp = now.isUseOver && !now.isFirstDraw;
    std::string count = now.isFirstDraw ? "抽奖次数：1/1" : FormatText("抽奖次数：{0}/10", now.chances);
    if (usedUp) count = FormatText("每日最高抽奖{0}次", tables().constants.maxSingle88DrawCount);

    ctrl().lotteryCountTipsText->SetText(now.isFirstDraw ? "立即抽奖" : "十连抽");
    ctrl().lotteryCountText->SetText(count);
    for (Text* label : {ctrl().lotteryCountTipsText, ctrl().lotteryCountText})
        label->color = usedUp ? engine::kWhite : ctrl().labelColor;
    ctrl().startBtn->image()->color = usedUp ? ctrl().usedUpTint : engine::kWhite;
    ctrl().red3GuideHand->SetActive(now.hasChances() && !usedUp);
}

void Red3Get88Window::OnCashBtnPressed() {
    if (account().singleACurrentMoney < kGoalYuan)
        RedPacketGlobalConfig::ShowTips("累计88元现金可直接提现至微信");
}

void Red3Get88Window::GoGetChances() {
    controller().DataTracking("Red3Get88GoGetCountBtnClick");
    GlobalRedPacketManager::guideEvent->BroadCastEvent(GuideType::Red3CountDown);
    CloseWindow();
}

}  // namespace reward
