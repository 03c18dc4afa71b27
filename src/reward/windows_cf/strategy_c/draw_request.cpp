#include "reward/windows_cf/strategy_c/draw_request.h"

#include "reward/core/core.h"

namespace reward {
namespace {

constexpr int kPropBonusOffset = 100;  // a bonusType above it is a prop's type plus this
constexpr double kMostProps = 1'000'000;

void StoreChances(int playType, const GCRed3Lottery& reply) {
    GCNewLogin& player = account();
    if (playType == CGRed3Lottery::kWheel88) {
        player.todayUsedSingleACount = reply.todayUsedSingleACount;
        player.totalUseSingleACount = reply.totalUseSingleACount;
        player.SetSingleASurplusCount(reply.singleASurplusCount);
    } else if (playType == CGRed3Lottery::kWheel100) {
        player.todayUsedSingleBCount = reply.todayUsedSingleBCount;
        player.totalUseSingleBCount = reply.totalUseSingleBCount;
        player.SetSingleBSurplusCount(reply.singleBSurplusCount);
    }
}

bool HasWinnings(int playType, const GCRed3Lottery& reply) {
    if (reply.playType != playType) return false;
    if (playType == CGRed3Lottery::kSlotMachine) return true;
    return !(playType == CGRed3Lottery::kWheel88 ? reply.ResultAList() : reply.ResultBList()).empty();
}

void StoreWinnings(const GCRed3Lottery& reply) {
    GCNewLogin& player = account();
    player.SetCurrentMoney(reply.currentMoney, false);
    if (reply.playType == CGRed3Lottery::kWheel88) player.singleACurrentMoney = reply.singleACurrentMoney;
    if (reply.playType == CGRed3Lottery::kWheel100) player.singleBCurLuckyStar = reply.singleBCurLuckyStar;
    if (reply.playType == CGRed3Lottery::kSlotMachine && player.todayCapsuleCount < INT32_MAX)
        ++player.todayCapsuleCount;
}

// False when the reply won nothing.
bool Store(const GCRed3Lottery& reply) {
    const CGRed3Lottery& request = CGRed3Lottery::Of(reply);
    StoreChances(request.playType, reply);
    if (!HasWinnings(request.playType, reply)) return false;
    StoreWinnings(reply);
    return true;
}

}  // namespace

std::vector<SingleDrawTemplate> PrizesOf(const GCRed3Lottery& reply) {
    std::vector<SingleDrawTemplate> prizes = reply.ResultAList();
    std::ranges::copy(reply.ResultBList(), std::back_inserter(prizes));
    return prizes;
}

void GrantProps(const GCRed3Lottery& reply) {
    for (const SingleDrawTemplate& prize : PrizesOf(reply)) {
        if (prize.bonusType <= kPropBonusOffset) continue;
        host().AddProps(prize.bonusType - kPropBonusOffset,
                        static_cast<int>(std::clamp(prize.bonusNum, 0.0, kMostProps)));
    }
}

void PayUnseen(const GCRed3Lottery& reply) {
    GrantProps(reply);
    GCNewLogin::currMoneyChange->BroadCastEvent();
}

void RequestDraw(int playType, WindowBase& window, std::function<void(const GCRed3Lottery*)> onEnd) {
    const auto isOpen = [asker = Weak(window)] { return asker && !asker->IsClosed(); };
    const CGRed3Lottery::Ptr request = CGRed3Lottery::Send(playType);
    // This handler replaces the last draw's, so it may also get the late reply to that one.
    request->AddMessageEvent([isOpen, onEnd, own = std::weak_ptr(request)](const GCRed3Lottery& reply) {
        const bool won = Store(reply);
        if (isOpen() && reply.request == own.lock()) return onEnd(won ? &reply : nullptr);
        if (won) PayUnseen(reply);
    });
    request->AddErrorAction([isOpen, onEnd] {
        if (isOpen()) onEnd(nullptr);
    });
}

}  // namespace reward
