/*
 * Runs the reward core with an advert network switched on. One test follows the interval between
 * image interstitials across window visits; the other follows a rewarded video from the server's
 * answer to the reward window and the balance.
 */
#include "support/adverts.h"
#include "ads/ad_manager.h"
#include "core_test.h"
#include "framework/config/game_config.h"

namespace reward {
namespace {

class RewardAdvertsTest : public RewardCoreTest {
protected:
    RewardAdvertsTest() {
        framework::AdConfig network;
        network.adID = "placeholder";
        network.imageInterstitialID = "image";
        network.enableReward = network.enableInterstitial = true;
        ads::AdManager::Instance().InitAd({network}, std::make_shared<framework::GameConfig>());
    }
};

TEST_F(RewardAdvertsTest, ImageInterstitialWaitsForItsIntervalAndTimeInOneDoesNotCount) {
    game->config->showImageCPInterval = 6;
    Start("B");
    // Visits a window and reports whether an advert is up afterwards. Each call itself takes 0.6
    // of the time being measured.
    const auto showsAdvert = [&] {
        UI().OpenUI("Red2WithdrawWindow");
        drive().Wait(0.6);
        UI().CloseUI("Red2WithdrawWindow");
        return support::IsAdvertUp(drive());
    };
    // With the short wait in Start, the first visit opens at about 5.7, short of the interval of
    // 6, and the second at about 6.3.
    drive().Wait(5.5);
    EXPECT_FALSE(showsAdvert());
    ASSERT_TRUE(showsAdvert());
    // Longer than the interval, but spent with the advert up, so the next visit must not show
    // another.
    drive().Wait(7);
    support::WatchAdvert(drive());
    EXPECT_FALSE(showsAdvert());
}

TEST_F(RewardAdvertsTest, VideoOrderedByTheServerDoublesTheReward) {
    Start("B");
    drive().Wait(5);
    // Queued before the video, because the request goes out as a result of showing it.
    Answer("double/reward", R"({"redMoney": 0.5, "currentMoney": 1.5})");
    controller().ShowAD(1);
    Settle();
    EXPECT_EQ(lastBody("double/reward")["doubleType"].AsInt(), 5);
    EXPECT_EQ(lastParams<Red2GetADRewardWindowParameter>().contentDesc, "获得奖励 +0.50元");
    EXPECT_EQ(account().currentMoney, 1.5);
}

}  // namespace
}  // namespace reward
