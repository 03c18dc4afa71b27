/*
 * Runs the puzzle together with the reward layer and checks where the two meet: log-in, reports of
 * play, adverts, the overlay and the opening of envelopes. Shots in the puzzle lead to pass
 * requests, which the sandbox records and can answer or fail as a test tells it. The tests count
 * these requests, call host() as the layer would, and read the preferences for what was stored.
 */
#include "desktop/phone.h"
#include "engine/io/prefs.h"
#include "game/reward_host/red_auto_window_ctl.h"
#include "reward/core/core.h"
#include "reward/core/window_hooks.h"
#include "support/adverts.h"
#include "support/puzzle_test.h"

namespace {

// The puzzle with the reward layer on, and a wait of 5 s between reports.
class RewardHostTest : public support::PuzzleTest {
protected:
    RewardHostTest() { options.configPatch = R"({"popInterval": 5})"; }

    void ShootAndWait(double seconds = 0.5) {
        // Going round the columns spreads the blocks over the board, so that a test's few shots do
        // not fill one up.
        Shoot(shots_++ % game::kColumns);
        drive().Wait(seconds);
    }
    static std::string PassPath() { return reward::CGGamePass(1, 1).GetPath(); }
    size_t Reports() { return sandbox().requests(PassPath()).size(); }

private:
    int shots_ = 0;
};

// Takes the place of the envelope panel and counts openings; the other calls do nothing.
struct CountingPanel : reward::EnvelopePanel {
    void Init(std::shared_ptr<reward::RedPacketListener>, const reward::GCLogin&) override {}
    void Show() override {}
    void Hide() override {}
    void CheckRedPacket(engine::Action, engine::Action) override {}
    void SetRedPos(engine::Vec2) override {}
    void OpenRedPacket() override { ++opened; }
    int opened = 0;
};

TEST_F(RewardHostTest, TheGameLogsInAsStrategyFAndIsTheSamePlayerAfterARelaunch) {
    ASSERT_TRUE(reward::controller().isInitModels);
    EXPECT_EQ(reward::CGBase::UserStrategy(), "F");
    const int64_t id = reward::account().id;
    EXPECT_NE(id, 0);
    Start();
    EXPECT_EQ(reward::account().id, id);
}

TEST_F(RewardHostTest, AReportIsArmedAgainOnlyAWaitAfterItsPacketIsOver) {
    sandbox().Reply(PassPath(), R"({"result": 2})");
    Play({}, 1);
    // The first shot sends the report. The second comes 6 s later, past the wait of 5, and still
    // sends none because the packet is not over.
    ShootAndWait(6);
    ShootAndWait();
    EXPECT_EQ(Reports(), 1);

    reward::RedPacketFEvent::GamePassRedPacketOver->BroadCastEvent();
    // This shot follows the end of the packet at once and is too early; the 5 s after it make the
    // next one count.
    ShootAndWait(5);
    EXPECT_EQ(Reports(), 1);
    ShootAndWait();
    EXPECT_EQ(Reports(), 2);
}

TEST_F(RewardHostTest, AFailedReportIsArmedAgainAfterTheWait) {
    sandbox().Fail(PassPath());
    Play({}, 1);
    ShootAndWait();
    // Half a second after the failed report is too early, so nothing is sent; the next shot is
    // past the 5 s.
    ShootAndWait(5);
    EXPECT_EQ(Reports(), 1);
    ShootAndWait();
    EXPECT_EQ(Reports(), 2);
}

TEST_F(RewardHostTest, ThePuzzlePlaysWithoutRewardSettingsOrServerAddress) {
    for (const char* patch :
         {R"({"redPacketConfig": null})", R"({"redPacketConfig": {"redPacketServerUrl": []}})"}) {
        options.configPatch = patch;
        Start();
        Play({}, 1);
        ShootAndWait();
        EXPECT_FALSE(Board().empty()) << patch;
        EXPECT_FALSE(reward::controller().isLoginSuccess) << patch;
        EXPECT_EQ(Reports(), 0) << patch;
    }
}

TEST_F(RewardHostTest, WithRewardsOffAnAuthorisationIsTheWholeLogIn) {
    options.configPatch = R"({"redPacketConfig": {"isOpenRedEnvelope": false}})";
    for (const char* button : {"LoginPanel/wcLogin", "LoginPanel/apLogin"}) {
        // With the agreement already accepted, the button leads straight to the authorisation.
        rt().prefs().SetInt("agree__with_protocol_key", 0);
        Start();
        desktop::Phone::Instance().settings.apple = desktop::Answer::Succeed;
        game::GameManager::Instance()->Login(true);
        drive().Wait(2);
        ASSERT_FALSE(drive().IsVisible("StartPanel"));
        drive().Tap(button);
        drive().Wait(3);
        EXPECT_TRUE(drive().IsVisible("StartPanel")) << button;
    }
}

TEST_F(RewardHostTest, TheLayerHearsOnceOfEachAdvertAndOfARewardedOnesPrice) {
    std::vector<std::pair<std::string, bool>> closes;
    ads::AdShowListener listener;
    listener.onCloseListener += [&](const std::string& position, const ads::AdInfo* ad) {
        // ad may be null, so the price is read only after that check; false stands for no ad or no
        // price.
        closes.emplace_back(position, ad && ad->price > 0);
    };
    drive().Wait(5);
    ASSERT_TRUE(reward::host().ShowRewardAD("Wheel", listener, true));
    EXPECT_THAT(closes, testing::IsEmpty());
    support::WatchAdvert(drive());
    ASSERT_TRUE(reward::host().ShowInterstitialAD("Close", listener));
    support::WatchAdvert(drive());
    EXPECT_THAT(closes, testing::ElementsAre(testing::Pair("Wheel", true), testing::Pair("Close", false)));
}

TEST_F(RewardHostTest, TheOverlayFollowsTheScreens) {
    const auto& overlay = *game::GameManager::Instance()->redWindow;
    const auto shown = [&] {
        return std::vector{overlay.top->activeInHierarchy(), overlay.center->activeInHierarchy(),
                           overlay.bottom->activeInHierarchy()};
    };
    EXPECT_THAT(shown(), testing::ElementsAre(true, true, false));
    Play({}, 1);
    drive().Wait(1);
    EXPECT_THAT(shown(), testing::ElementsAre(true, false, true));
    EXPECT_EQ(overlay.bottom->size().y, data().BottomOffset());
    Press("ButtonPanel/settingBtn");
    EXPECT_THAT(shown(), testing::Each(false));
}

TEST_F(RewardHostTest, OnlyTheFirstEnvelopeIsFreeAndTheRatingIsAskedOnce) {
    options.configPatch = R"({"openCommentPromptPercent": 2})";
    Start();
    auto& panel = engine::Node::Create("panel").Add<CountingPanel>();
    reward::Hooks().envelopePanel = &panel;
    reward::host().onOpen();
    EXPECT_EQ(panel.opened, 1);

    for (int paid : {1, 2}) {
        drive().Wait(5);
        reward::host().onOpen();
        // The request alone opens nothing; the envelope follows once the advert has been watched.
        EXPECT_EQ(panel.opened, paid);
        support::WatchAdvert(drive());
        support::WatchAnyAdverts(drive());
        EXPECT_EQ(panel.opened, paid + 1);
        EXPECT_EQ(rt().prefs().GetInt("Red_Times"), paid);
        // The rating prompt's key appears with the second paid envelope, matching the 2 in the
        // patch.
        EXPECT_EQ(rt().prefs().HasKey("First_CommentPrompt"), paid == 2);
    }
}

}  // namespace
