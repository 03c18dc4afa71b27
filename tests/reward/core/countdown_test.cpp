/*
 * Exercises countdowns from Init to the final broadcast, then through the controller that fills
 * the account's waiting times. The fixture listens to the shared count event and keeps the text of
 * its own countdown. Tests move the runtime's clock and compare the collected strings, so both the
 * number and the order of broadcasts matter.
 */
#include "core_test.h"

namespace reward {
namespace {

using namespace testing;

class RewardCountdownTest : public RewardCoreTest {
protected:
    RewardCountdownTest() {
        // The event carries the steps of other countdowns too, so the address of the step picks
        // out this one.
        GlobalRedPacketManager::countEvent->AddEventHandler(rt(), [this](const CountData& step) {
            if (&step == &countdown) shown.push_back(step.countStr);
        });
    }
    void Count(double seconds, CountType type = CountType::Red3DownRed) {
        countdown.Init(rt().clock().NowMillis() + std::llround(seconds * 1000), type);
    }

    CountData countdown;
    std::vector<std::string> shown;
};

TEST_F(RewardCountdownTest, TicksOnceASecondThroughRestarts) {
    Count(90.5);
    Count(2.5);
    drive().Wait(5);
    // Restarting a running countdown adds no broadcast of its own. The next ticks find 1.5 and 0.5
    // seconds left, then the end, hence 00:01, 00:00, 00:00.
    EXPECT_THAT(shown, ElementsAre("01:30", "00:01", "00:00", "00:00"));
    EXPECT_TRUE(countdown.isCountOver);

    shown.clear();
    Count(0);
    EXPECT_TRUE(countdown.isCountOver);
    // After the end, a restart broadcasts at once: 00:09 now and 00:08 a second later.
    Count(9.5);
    drive().Wait(1.1);
    EXPECT_THAT(shown, ElementsAre("00:00", "00:09", "00:08"));
}

TEST_F(RewardCountdownTest, ListenerMayRestartItFromItsLastBroadcast) {
    GlobalRedPacketManager::countEvent->AddEventHandler(rt(), [this](const CountData& step) {
        if (step.isCountOver) Count(9.5);
    });
    Count(0.5);
    drive().Wait(3.2);
    EXPECT_THAT(shown, ElementsAre("00:00", "00:00", "00:09", "00:08", "00:07"));
}

TEST_F(RewardCountdownTest, EachTypeHasItsFormat) {
    for (CountType type : {CountType::Get100Plane, CountType::OpenPackets, CountType::CashLottery}) {
        // This is 25:30:09. The first type splits off a day, the second drops it and the third
        // drops the hours as well.
        Count(25.5 * 3600 + 9, type);
        Count(-1, type);
    }
    EXPECT_THAT(shown, ElementsAre("1天 01:30:09", "00天00:00:00", "01:30:09", "00:00:00", "30:09", "00:00"));
}

TEST_F(RewardCountdownTest, SecondsGoBackIntoTheAccountAndReadyPacketsLightTheBadge) {
    Start("B");
    account().rainWaitTime = 10;
    // One packet is ready now, one within the wait and one long after it, so the badge goes from 1
    // to 2.
    account().countdownTimeRedList = R"([{"surplusTime": 0}, {"surplusTime": 2}, {"surplusTime": 60}])";
    controller().InitRedRainData();
    controller().InitOpenPacketDatas();
    EXPECT_EQ(badge(Red2RedPointType::CountDownRed), 1);
    drive().Wait(3.5);
    EXPECT_THAT(account().rainWaitTime, AnyOf(6, 7));
    EXPECT_EQ(badge(Red2RedPointType::CountDownRed), 2);

    account().countdownTimeRedList = R"([{"surplusTime": 30}])";
    controller().InitOpenPacketDatas();
    drive().Wait(1.5);
    EXPECT_EQ(badge(Red2RedPointType::CountDownRed), 0);

    // Adding this surplus to the present time must not wrap into the past, which would end the
    // countdown at once.
    account().surplusCanMultipleWelfareTime = INT64_MAX;
    controller().InitRed4CanMultipleWelfareTimeData();
    EXPECT_FALSE(controller().Red4CanMultipleWelfareTimeData.isCountOver);
}

}  // namespace
}  // namespace reward
