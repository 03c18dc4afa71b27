/*
 * Draws one task from the row's own copy of it and claims its reward. Init stores the copy, and
 * RefreshTemplate derives the whole look from it, with the task's state deciding between the hint
 * button, the claim button and the received mark. A claim goes through SendClaim to
 * OnReceiveGetTaskReward, which uses nothing of the row, requests the list anew and opens the
 * window that fits the reward.
 */
#include "reward/windows_ab/common/shared/task_row.h"

#include "reward/core/core.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/task_claim.h"

namespace reward {
namespace {

constexpr int kCountedGoal = 4;  // the targetType whose missing count is worth a hint

void OnReceiveGetTaskReward(const GCRed2GetTaskReward& reply, const std::string& welfareWindow) {
    reply.HandleResult();
    // After a failed claim no list is requested and no reward window opens.
    if (!reply.result) return;

    // The kind is read from the request that this reply answers. It settles both which list to
    // reload and which reason the doubling offer gets.
    const bool isDaily = CGRed2GetTaskReward::Of(reply).type == TaskKind::kEveryDay;
    isDaily ? controller().RequestEveryDayTaskInfo() : controller().RequestAchieveInfo();

    const auto reason = isDaily ? DoubleRewardType::EveryDayTask : DoubleRewardType::Achieve;
    // Copies just the order out of the reply, so the advert can still be shown when the reply is
    // gone.
    const auto showAdvert = [order = reply.hadAdShow] { controller().ShowAD(order); };
    // Welfare points decide the window. The account's level and points are updated first, so they
    // are current when it opens.
    if (reply.exp > 0) {
        account().welfareLevel = reply.welfareLevel;
        account().SetWelfareExp(reply.welfareExp, true);
        UI().OpenUI(welfareWindow, std::make_shared<Red2GetCashRewardParams>(
                                       reply.GetRewardNum(), reply.bonusType, reply.exp, reason, showAdvert));
    } else {
        GlobalRedPacketManager::ShowGetRedPacketReward(reply.GetRewardNum(), reply.bonusType, reason,
                                                       reply.nextMultipleRed, showAdvert, false);
    }
}

}  // namespace

void TaskRow::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, title, progressText, progressValue, rewardText, rewardIcon, redIcon, goldIcon)
    ENGINE_EACH_FIELD(bind, getRewardBtn, cantGetRewardBtn, getCashChanceIcon, haveGetRewardImg)
    ENGINE_EACH_FIELD(bind, RedRewardObj, FuLiRewardObj, fuliRewardNum)
}

void TaskRow::OnCreate() {
    cantGetRewardBtn->OnClick(*this, &TaskRow::ShowHint);
    getRewardBtn->OnClick([this] {
        controller().DataTracking("GetTaskReward");
        Claim();
    });
}

void TaskRow::Init(const TaskTemplate& task, int type) {
    taskTemplate = task;
    taskType = type;
    RefreshTemplate();
}

void TaskRow::RefreshTemplate() {
    const TaskTemplate& task = taskTemplate;
    title->SetText(task.desc);
    getCashChanceIcon->SetActive(task.showWithDraw == 1);
    // The bar is capped but the text is not: 7 of 5 gives a full bar beside "7/5".
    progressValue->fillAmount = Progress(task.finishNum, task.targetNum);
    progressText->SetText(fmt::format("{}/{}", task.finishNum, task.targetNum));
    rewardIcon->sprite = task.isGoldReward() ? goldIcon : redIcon;
    ShowReward();
    cantGetRewardBtn->node().SetActive(task.state == TaskTemplate::kInProgress);
    getRewardBtn->node().SetActive(task.state == TaskTemplate::kClaimable);
    haveGetRewardImg->SetActive(task.state == TaskTemplate::kReceived);
}

void TaskRow::ShowReward() {
    FuLiRewardObj->SetActive(false);
    // -1 marks the grand prize and is no sum, so it is caught before GetShowBonusNum can format
    // it.
    rewardText->SetText(taskTemplate.bonusNum == kGrandPrize ? "100万元" : taskTemplate.GetShowBonusNum());
}

void TaskRow::ShowHint() const {
    controller().DataTracking("GetTaskRewardTips");
    // The tap is tracked for every task, but other goals have no missing count to put into words.
    if (taskTemplate.targetType != kCountedGoal) return;
    // Widened before the subtraction, so int counts can't overflow. A target of 10 with 7 done
    // leaves 3.
    const int64_t missing = int64_t{taskTemplate.targetNum} - taskTemplate.finishNum;
    RedPacketGlobalConfig::ShowTips(FormatText("还差" + texts().ClockGoalTips + "即可提现", missing));
}

void TaskRow::Claim() {
    SendClaim(taskType, taskTemplate.excelId,
              [window = WelfareRewardWindow()](const GCRed2GetTaskReward& reply) {
                  OnReceiveGetTaskReward(reply, window);
              });
}

}  // namespace reward
