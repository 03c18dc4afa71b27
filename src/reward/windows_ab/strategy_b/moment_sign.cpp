/*
 * Shows the day's timed rewards and claims the one that is open. RefreshList does the central
 * work: it derives each slot's state from the rows, the local hour and the account, keeps the open
 * slot's id in claimableId_, and redraws the cells, the claim button and the two idle images. It
 * runs at creation, when new rows arrive, on a timer and after a claim. The claim button sends
 * claimableId_, and the reply updates the account before the list is redrawn.
 */
#include "reward/windows_ab/strategy_b/moment_sign.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/task_claim.h"

namespace reward {
namespace {

using enum Red2TodaySignType;

constexpr float kRedrawSeconds = 5;
constexpr float kSpentAlpha = 0.5f;
constexpr Color kClaimableColor{252 / 255.f, 72 / 255.f, 9 / 255.f, 1}, kClaimedColor{0.5f, 0.5f, 0.5f, 1};

// Relies on rows sorted by moment. With moments 8, 12 and 18 at hour 13, the first slot has
// lapsed, the second can be claimed and the third is not due. A claim is tested before lapsing, so
// a claimed slot keeps that state later on. The last slot has no successor and stays open until
// the hour starts over at midnight.
Red2TodaySignType StateOf(const std::vector<MomentSignTemplate>& rows, size_t slot, int hour) {
    if (hour < rows[slot].moment) return timeIsNotUp;
    if (account().isMomentHaveSign(rows[slot].id)) return haveGet;
    return slot + 1 == rows.size() || hour < rows[slot + 1].moment ? canGet : timeHaveGone;
}

// A refused claim changes nothing here. Otherwise the list of claims is replaced before the red
// point is refreshed and before the caller redraws, since both follow from it.
void OnReceiveMsg(const GCRed2GetTaskReward& reply) {
    if (!reply.result) return;
    account().SetCurrentMoney(reply.currentMoney, false);
    if (reply.bonusType == kGoldBonusType) account().SetCurrentGold(reply.currentGold, false);
    account().momentSignList = reply.momentSignList;
    GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType,
                                                   DoubleRewardType::MomentSign, reply.nextMultipleRed, {},
                                                   false);
    controller().RefreshMomentSignRedPoint();
}

}  // namespace

void Red2TodaySignItem::Init(const MomentSignTemplate& row, bool isLast) {
    momentSignTemplate = row;
    rewardText->SetText("+" + PlainNumber(row.bonusNum));
    lastIcon->node().SetActive(isLast);
    giftIcon->node().SetActive(isLast);
    goldIcon->node().SetActive(!isLast);
}

void Red2TodaySignItem::RefreshSignType(Red2TodaySignType state) {
    const bool isSpent = state == timeHaveGone || state == haveGet;
    const std::string spentText = state == haveGet ? "已领取" : "已过期";
    timeText->SetText(isSpent ? spentText : fmt::format("{}点领奖", momentSignTemplate.moment));
    timeText->color = state == canGet ? kClaimableColor : state == haveGet ? kClaimedColor : engine::kBlack;
    goldIcon->color.a = isSpent ? kSpentAlpha : 1;

    // The cell is refreshed over and over; without this each pass would add one more toast to a
    // tap. An open slot gets no listener, as the claim goes through the plane's own button.
    mainBtn->RemoveAllListeners();
    if (state == canGet) return;
    const char* toast = state == timeIsNotUp ? "时间未到" : state == haveGet ? "已经领取过了" : "已过期";
    mainBtn->OnClick([toast] { RedPacketGlobalConfig::ShowTips(toast); });
}

void Red2TodaySignPlane::OnCreate() {
    if (!IsStrategy("B")) return node().SetActive(false);
    red2TodaySignItems = signList->GetAllInChildren<Red2TodaySignItem>(true);
    getRewardBtn->OnClick(*this, &Red2TodaySignPlane::OnGetRewardBtnClick);
    // The rows come just after the main screen opens, which would otherwise show an empty frame for a while.
    GlobalRedPacketManager::TaskTemplateRefresh->AddEventHandler(*this, [this](int kind) {
        if (kind == TaskKind::kMomentSign) RefreshList();
    });
    RefreshList();
}

void Red2TodaySignPlane::OnFrame() {
    timeCount += Rt().clock().delta();
    // The passing of an hour raises no event here, so the states are derived anew about every five
    // seconds.
    if (timeCount <= kRedrawSeconds) return;
    timeCount = 0;
    RefreshList();
}

void Red2TodaySignPlane::RefreshList() {
    const auto& rows = *GCRed2Task::MomentSignTemplates;
    const int hour = LocalHour();
    claimableId_.reset();
    // Goes through all rows, not just those with a cell, so a slot that finds no cell can still be
    // claimed.
    for (size_t slot = 0; slot < rows.size(); ++slot) {
        if (StateOf(rows, slot, hour) == canGet) claimableId_ = rows[slot].id;
    }
    const size_t shown = std::min(rows.size(), red2TodaySignItems.size());
    for (size_t slot = 0; slot < red2TodaySignItems.size(); ++slot) {
        Red2TodaySignItem& cell = *red2TodaySignItems[slot];
        cell.node().SetActive(slot < shown);
        if (slot >= shown) continue;
        cell.Init(rows[slot], slot + 1 == shown);
        cell.RefreshSignType(StateOf(rows, slot, hour));
    }

    // Idle means that there are rows but none is open now. With three rows and two claimed,
    // noCompleteImg shows; with three claimed, completeImg does.
    const bool isIdle = !rows.empty() && !claimableId_;
    const bool isComplete = account().haveMomentList().size() == rows.size();
    signList->SetActive(!rows.empty());
    getRewardBtn->node().SetActive(claimableId_.has_value());
    completeImg->SetActive(isIdle && isComplete);
    noCompleteImg->SetActive(isIdle && !isComplete);

    // At most one slot is open at a time, hence 0 or 1. The comparison keeps the timed redraw from
    // refreshing the red point when nothing has changed.
    const int canGetNum = claimableId_ ? 1 : 0;
    if (!rows.empty() && canGetNum != controller().momentCanSignCount)
        controller().RefreshMomentSignRedPoint();
}

void Red2TodaySignPlane::OnGetRewardBtnClick() {
    if (!claimableId_) return;
    // Only the redraw depends on the plane being alive; the reward is stored either way.
    SendClaim(
        TaskKind::kMomentSign, *claimableId_,
        [refresh = WhileAlive(*this, &Red2TodaySignPlane::RefreshList)](const GCRed2GetTaskReward& reply) {
            OnReceiveMsg(reply);
            refresh();
        });
}

}  // namespace reward
