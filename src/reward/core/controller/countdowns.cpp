// The countdowns. Some write their seconds back into the account, so that a window opened later starts from
// the right value.

#include "reward/core/core.h"
#include "reward/core/services/red_point.h"

namespace reward {
namespace {

constexpr int64_t kDaySeconds = 86400;
// The longest time that still fits an int, the type RefreshCountData writes back.
constexpr int64_t kLongestSeconds = std::numeric_limits<int>::max();

// Turns the seconds left into an end time in milliseconds: 90 becomes now + 90000, and a negative
// value becomes now. The clamp comes before the multiplication, which therefore fits in 64 bits.
void Start(CountData& countdown, CountType type, const char* logText, int64_t seconds, int extra = 0) {
    LogInfo(logText + std::to_string(seconds));
    countdown.Init(Rt().clock().NowMillis() + std::clamp<int64_t>(seconds, 0, kLongestSeconds) * 1000, type,
                   extra);
}

}  // namespace

void GlobalRedPacketManager::InitRedRainData() {
    // The time left comes with the log-in, so before it there is nothing to start from.
    if (!gcNewLogin) return;
    Start(redRainCountData, CountType::RedRain, "初始化红包雨数据，剩余", gcNewLogin->rainWaitTime);
}

void GlobalRedPacketManager::InitCashLotteryData() {
    if (!gcNewLogin) return;
    Start(cashLotteryData, CountType::CashLottery, "初始化提现转盘抽奖数据，剩余时间",
          gcNewLogin->surplusCashDrawTime);
}

void GlobalRedPacketManager::InitCashChanceData() {
    if (const auto chance = account().cashChanceData) {
        Start(cashChanceData, CountType::CashChance, "初始化提现机会数据，剩余时间", chance->surplusTime);
    }
}

void GlobalRedPacketManager::InitOpenPacketDatas() {
    const auto packets = account().CountdownTimeRedList();
    // An empty list leaves the existing countdowns as they are.
    if (packets.empty()) return;
    // Existing countdowns are reused, and the list is trimmed or extended at its end: with five
    // countdowns and three packets, the last two are stopped and dropped.
    while (OpenPacketDatas.size() > packets.size()) {
        OpenPacketDatas.back()->Stop();
        Rt().scene().FreeAtEndOfFrame(OpenPacketDatas.back());  // it may be in the middle of a broadcast
        OpenPacketDatas.pop_back();
    }
    while (OpenPacketDatas.size() < packets.size()) OpenPacketDatas.push_back(std::make_shared<CountData>());

    int index = 0;
    // The loop walks a copy of the pointers, so a change to OpenPacketDatas while a countdown
    // starts can't break the iteration.
    for (const auto& countdown : std::vector(OpenPacketDatas)) {
        // The index ties the countdown to its packet's place in the list.
        Start(*countdown, CountType::OpenPackets, "初始化红包倒计时数据，剩余", packets[index].surplusTime,
              index);
        ++index;
    }
    // Counted after the loop, when each countdown has been given its new time.
    RefreshOpenPacketRedPoint();
}

void GlobalRedPacketManager::InitRed388CountData() {
    if (!RedPacketGlobalConfig::Red388IsOpen()) return;
    Start(red388CountData, CountType::Get88Plane, "初始化88数据，剩余", account().singleADrawRemainTime);
}

void GlobalRedPacketManager::InitRed3100CountData() {
    if (!RedPacketGlobalConfig::Red3100WindowIsOpen()) return;
    Start(red3100CountData, CountType::Get100Plane, "初始化100数据，剩余", account().singleBDrawRemainTime);
}

void GlobalRedPacketManager::InitRed3DownRedData() {
    const auto packet = account().DownTimeRed();
    // This countdown shares its opening condition with the 88 one.
    if (!packet || !RedPacketGlobalConfig::Red388IsOpen()) return;
    Start(red3DownRedData, CountType::Red3DownRed, "初始化红包倒计时，剩余", packet->surplusTime);
}

void GlobalRedPacketManager::InitRed4CanMultipleWelfareTimeData() {
    if (!gcNewLogin) return;
    Start(Red4CanMultipleWelfareTimeData, CountType::Red4CanMultiWelfare, "初始化可翻倍福利数据，剩余时间",
          gcNewLogin->surplusCanMultipleWelfareTime);
}

void GlobalRedPacketManager::InitRed4NoMultipleWelfareTimeData() {
    if (!gcNewLogin) return;
    Start(Red4NoMultipleWelfareTimeData, CountType::Red4NoMultiWelfare, "初始化不可翻倍福利数据，剩余时间",
          gcNewLogin->surplusNoMultipleWelfareTime);
}

void GlobalRedPacketManager::InitRed6EveryWeekCashTimeData() {
    if (!gcNewLogin || !IsStrategy("F")) return;
    // A day is added to the table's value: 3600 left there starts a countdown of 90000.
    Start(Red6EveryWeekCashData, CountType::Red6EveryWeekCash, "初始化每周提现数据，剩余时间",
          tables().GetEveryWeekCashRemainTime() + kDaySeconds);
}

void GlobalRedPacketManager::RefreshCountData(const CountData& countdown) {
    GCNewLogin& player = account();
    // Capped while still a double, since converting one beyond the int range is undefined.
    const int seconds = static_cast<int>(std::min<double>(countdown.remainSeconds, kLongestSeconds));
    switch (countdown.countType) {
        case CountType::RedRain:
            player.rainWaitTime = seconds;
            break;
        case CountType::CashLottery:
            player.surplusCashDrawTime = seconds;
            break;
        case CountType::CashChance:
            if (player.cashChanceData) player.cashChanceData->surplusTime = seconds;
            break;
        case CountType::Get88Plane:
            player.singleADrawRemainTime = seconds;
            break;
        case CountType::Get100Plane:
            player.singleBDrawRemainTime = seconds;
            break;
        // The packets' own times aren't written back here; only the number of ready ones is
        // refreshed.
        case CountType::OpenPackets:
            RefreshOpenPacketRedPoint();
            break;
        // The other types have no account field to update here.
        default:
            break;
    }
}

void GlobalRedPacketManager::RefreshOpenPacketRedPoint() {
    // With no packets no event is sent, not even one with a zero.
    if (OpenPacketDatas.empty()) return;
    // Remaining times of 0, 0 and 40 give a count of 2.
    const auto ready =
        std::ranges::count_if(OpenPacketDatas, [](const auto& packet) { return packet->remainSeconds <= 0; });
    Red2RedPoint::BroadRedPointEvent(Red2RedPointType::CountDownRed, static_cast<int>(ready));
}

}  // namespace reward
