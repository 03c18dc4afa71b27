// The task lists, and the badges that they and the two wheels light.

#include "reward/core/core.h"
#include "reward/core/net/red2_messages.h"
#include "reward/core/services/red_point.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;
using enum Red2RedPointType;

constexpr int kTenDraws = 10;

int Badge(Red2RedPointType type) {
    return Red2RedPoint::GetRedPointTypeNum(type);
}

int Claimable(const std::vector<TaskTemplate>& tasks) {
    return static_cast<int>(std::ranges::count(tasks, TaskTemplate::kClaimable, &TaskTemplate::state));
}

// Each row lasts until the next one's hour, and the last until midnight.
std::optional<MomentSignTemplate> UnsignedMomentAt(int hour) {
    const auto& rows = *GCRed2Task::MomentSignTemplates;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool isCurrent = hour >= rows[i].moment && (i + 1 == rows.size() || hour < rows[i + 1].moment);
        if (isCurrent && !account().isMomentHaveSign(rows[i].id)) return rows[i];
    }
    return std::nullopt;
}

bool WheelIsInviting(bool isLock, bool isUseOver, int drawsUsed, int drawsLeft) {
    return !isLock && (drawsUsed == 0 || (drawsLeft >= kTenDraws && !isUseOver));
}

}  // namespace

void GlobalRedPacketManager::RequestEveryDayTaskInfo() {
    RequestTaskList(TaskKind::kEveryDay);
}

void GlobalRedPacketManager::RequestAchieveInfo() {
    RequestTaskList(TaskKind::kAchieve);
}

void GlobalRedPacketManager::RequestMomentInfo() {
    if (!IsStrategy("EF")) RequestTaskList(TaskKind::kMomentSign);
}

void GlobalRedPacketManager::RequestTaskList(int kind) {
    // Windows listen to the same reply class, so the controller keeps its one handler beside theirs.
    const auto request = CGRed2Task::Send(kind);
    RemoveMessageEvent(request->GetReceiveType(), *this);
    request->AddMessageEvent(*this, &GlobalRedPacketManager::ReceiveTaskList, true);
}

void GlobalRedPacketManager::ReceiveTaskList(const GCRed2Task& reply) {
    if (reply.type == TaskKind::kMomentSign) {
        GCRed2Task::MomentSignTemplates = reply.momentSignList;
        TaskTemplateRefresh->BroadCastEvent(reply.type);
        return RefreshMomentSignRedPoint();
    }
    if (reply.type == TaskKind::kEveryDay) {
        GCRed2Task::TaskTemplates = reply.taskList;
        RefreshTaskRedPoint();
    } else if (reply.type == TaskKind::kAchieve) {
        GCRed2Task::AchieveTemplates = reply.achieveList;
        Red2RedPoint::BroadRedPointEvent(task1, Claimable(reply.achieveList));
    } else {
        return;
    }
    Red2RedPoint::BroadRedPointEvent(AllTask, Badge(task1) + Badge(task2) + Badge(taskMoment));
    TaskTemplateRefresh->BroadCastEvent(reply.type);
}

void GlobalRedPacketManager::RefreshTaskRedPoint() {
    if (!GCRed2Task::TaskTemplates) return;
    Red2RedPoint::BroadRedPointEvent(task2, Claimable(*GCRed2Task::TaskTemplates));
    Red2RedPoint::BroadRedPointEvent(task2AndMoment, Badge(task2) + Badge(taskMoment));
}

void GlobalRedPacketManager::RefreshMomentSignRedPoint() {
    momentCanSignCount = 0;
    if (!IsStrategy("B")) return;
    if (const auto row = UnsignedMomentAt(LocalHour())) {
        canSignTemplate = row;
        momentCanSignCount = 1;
    }
    RefreshTaskRedPoint();
    Red2RedPoint::BroadRedPointEvent(taskMoment, momentCanSignCount);
    Red2RedPoint::BroadRedPointEvent(task2AndMoment, Badge(task2) + momentCanSignCount);
    account().SetRedPoint(account().redPoint);
}

void GlobalRedPacketManager::Refresh88PlaneRedPoint() {
    Red2RedPoint::BroadRedPointEvent(
        Red388Plane, WheelIsInviting(Config::Red388IsLock(), Config::Red388IsUseOver(),
                                     account().totalUseSingleACount, account().singleASurplusCount));
}

void GlobalRedPacketManager::Refresh100PlaneRedPoint() {
    Red2RedPoint::BroadRedPointEvent(
        Red3100Plane, WheelIsInviting(Config::Red3100WindowIsLock(), Config::Red3100WindowIsUseOver(),
                                      account().totalUseSingleBCount, account().singleBSurplusCount));
}

}  // namespace reward
