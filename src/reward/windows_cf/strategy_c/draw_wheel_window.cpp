#include "reward/windows_cf/strategy_c/draw_wheel_window.h"

#include "reward/core/core.h"
#include "reward/core/services/image_manager.h"
#include "reward/core/services/sound_manager.h"
#include "reward/windows_cf/strategy_c/draw_request.h"

namespace reward {
namespace {

constexpr int kChancesPerTenDraw = 10;
constexpr float kPauseSeconds = 1;

}  // namespace

void DrawPrizeView::Show(const SingleDrawTemplate& prize) {
    desc->SetText(prize.desc);
    icon->sprite = RedPacketImageManager::Instance().GetSpriteByBonusType(prize.bonusType);
    icon->node().SetActive(static_cast<bool>(icon->sprite));
}

void DrawWheelItem::PlaySound() const {
    if (!isChose()) RedPacketSoundManager::Instance().PlaySound(RedPacketSoundManager::wheelItem);
}

void DrawWheelItem::ShowRow(const std::vector<SingleDrawTemplate>& table, size_t index) {
    if (index >= table.size()) return;
    row_ = table[index];
    Show(*row_);
    if (icon->sprite) icon->SetNativeSize();
}

bool DrawWheelWindow::Wheel::hasChances() const {
    return isFirstDraw || chances >= kChancesPerTenDraw;
}

void DrawWheelWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    widgets().closeBtn->OnClick(*this, &DrawWheelWindow::CloseWindow);
    widgets().startBtn->OnClick(*this, &DrawWheelWindow::RequestResult);

    wheelItems = widgets().rewardList->GetAllInChildren<DrawWheelItem>();
    for (size_t i = 0; i < wheelItems.size(); ++i) {
        wheelItems[i]->Init(i);
        wheelItems[i]->SetIsChose(i == 0);
    }

    GlobalRedPacketManager::countEvent->AddEventHandler(*this, &DrawWheelWindow::RefreshCountData);
    RefreshCountData(wheel().countdown);
}

void DrawWheelWindow::RefreshData() {
    // The account holds the prize already, which the wheel must not give away.
    if (!run_.isRunning()) RefreshProgress();
    RefreshTime();
    RefreshRemainCount();
}

void DrawWheelWindow::OnClose() {
    WindowBase::OnClose();
    GlobalRedPacketManager::countEvent->RemoveEventHandler(*this, &DrawWheelWindow::RefreshCountData);
    if (const auto reply = std::exchange(gcRed3Lottery, nullptr)) PayUnseen(*reply);
}

void DrawWheelWindow::RequestResult() {
    const Wheel now = wheel();
    if (now.isUseOver) return RedPacketGlobalConfig::ShowTips("今日次数已用尽");
    if (!now.hasChances()) return RedPacketGlobalConfig::ShowTips(now.tooFewChancesTip);
    if (isDrawing() || isGetReward) return;

    controller().DataTracking(now.playEvent);
    isRequest = true;
    RequestDraw(now.playType, *this, WhileAlive(*this, &DrawWheelWindow::ReceiveMsg));
}

void DrawWheelWindow::ReceiveMsg(const GCRed3Lottery* reply) {
    isRequest = false;
    if (reply) StartWheel(*reply);
    RefreshRemainCount();
}

void DrawWheelWindow::StartWheel(const GCRed3Lottery& reply) {
    gcRed3Lottery = std::make_shared<GCRed3Lottery>(reply);
    const int areaId = PrizesOf(reply).front().areaId;
    const auto won = std::ranges::find_if(wheelItems, [areaId](const DrawWheelItem* cell) {
        return cell->GetTemplate() && cell->GetTemplate()->areaId == areaId;
    });
    const int target = won == wheelItems.end() ? run_.litCell() : static_cast<int>(won - wheelItems.begin());
    LogInfo(std::to_string(target));
    run_.Start(
        *this, wheelItems.size(), target, [this](int lit) { RefreshWheel(lit); }, [this] { GetReward(); });
}

void DrawWheelWindow::RefreshWheel(int litCell) {
    for (int i = 0; i < std::ssize(wheelItems); ++i) {
        if (i == litCell) wheelItems[i]->PlaySound();
        wheelItems[i]->SetIsChose(i == litCell);
    }
}

void DrawWheelWindow::GetReward() {
    // Null when the spin ends during the close animation.
    const auto reply = std::exchange(gcRed3Lottery, nullptr);
    if (!reply) return;
    isGetReward = true;
    tween::DelayRegardless(kPauseSeconds, [window = Weak(*this), reply] {
        if (window) window->isGetReward = false;
        UI().OpenUI("Red3GetTenRewardWindow", std::make_shared<Red3GetTenRewardParams>(reply));
    }).IgnoreTimeScale();
    RefreshData();
}

void DrawWheelWindow::RefreshCountData(const CountData& countdown) {
    if (&countdown != &wheel().countdown) return;
    RefreshTime();
    if (countdown.isCountOver) Close();
}

void DrawWheelWindow::RefreshTime() {
    widgets().remainTimeText->SetText("活动剩余时间:" + wheel().countdown.countStr);
}

}  // namespace reward
