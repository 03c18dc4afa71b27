// Strategy E on the sample host, played through real presses against the sandbox.

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/services/tips_manager.h"
#include "support/game_test.h"
#include "support/withdrawal.h"

namespace reward {
namespace {

using sandbox::Repeat;
using testing::HasSubstr;

constexpr const char* kPacketButton = "Red5RedPacketIcon/getADBtn";
constexpr const char* kOpenButton = "Red5RedPacketWindow/waitOpenBtn";
constexpr const char* kDeclineButton = "Red5RedPacketWindow/waitOpenCloseBtn";
constexpr const char* kPaid = "提现成功,已发放到微信账户";

// Notes what the library asks of its host. The config is handed out as a shared object, so a test
// can fill it in before StartHosted, and the notices are joined into one string so that their
// order can be compared too.
struct RecordingHost : RedPacketListener {
    bool ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool needTips) override {
        videos.push_back(position);
        // The position is noted before the decision, so a refused video counts as asked for.
        // Without a video the listener is neither moved nor called, and the caller learns of it
        // from the false result.
        return hasVideo && RedPacketListener::ShowRewardAD(position, std::move(listener), needTips);
    }
    void onShowWaitOpen() override { notices += "show "; }
    void onCloseWaitOpen() override { notices += "close "; }
    void onRedPacketOpenCount() override { notices += "count "; }
    std::shared_ptr<const RedPacketConfig> GetRedPacketConfig() override { return config; }

    std::shared_ptr<RedPacketConfig> config = std::make_shared<RedPacketConfig>();
    bool hasVideo = true;
    std::vector<std::string> videos;
    std::string notices;
};

// There are two ways in. Start plays through the sample host with its own buttons, while
// StartHosted puts host_ in its place, so that a test decides when packets are checked for and
// what the host allows. Both fix a packet at 0.20 yuan.
class StrategyETest : public support::GameTest {
protected:
    void Start(const std::string& accountPatch = "{}", const std::string& pagesPatch = "{}") {
        options.sample = "E";
        Prepare();
        sandbox().PatchAccount(accountPatch);
        // The pages are pasted into the JSON text as they are, so the argument must be a complete
        // JSON object.
        sandbox().PatchTable("strategy_e",
                             R"({"rules": {"packetYuan": [0.2, 0.2]}, "pages": )" + pagesPatch + "}");
        Launch();
        drive().Until("RedPaceketExample/gamePassBtn");
    }
    // Under a host of the test's own, which never checks for packets by itself. The entries are created after
    // the log-in.
    void StartHosted(const std::string& accountPatch = "{}") {
        options.sample = "E";
        Prepare();
        sandbox().PatchAccount(accountPatch);
        sandbox().PatchTable("strategy_e", R"({"rules": {"packetYuan": [0.2, 0.2]}})");
        // The config and the user types are filled in before InitConfig hands the host over, so
        // the log-in starts with them.
        host_->config->isOpenRedEnvelope = true;
        host_->config->isForceWechatLogin = false;
        host_->config->redPacketServerUrl = {sandbox().rewardServerUrl()};
        RedPacketGlobalConfig::options().SDKSupportUserType = {"E"};
        GlobalRedPacketManager::Init();
        RedPacketGlobalConfig::InitConfig(host_);
        // The tables must be there before the entries are created, since the entries then take
        // their state from what is already loaded and not from a later event.
        drive().Until("the tables", [] { return controller().isInitModels; });
        engine::InstantiateXml(R"(<Canvas layer="-1"><Use path="Prefabs/Sample/EntriesE"/></Canvas>)");
        drive().Frame();
    }
    void Press(const std::string& path) {
        drive().Until(path);
        drive().Wait(0.3);
        drive().Tap(path);
        drive().Wait(0.3);
    }
    void OpenPacket() {
        Press(kPacketButton);
        Press(kOpenButton);
    }
    // Checks for a packet after that long, and tells whether the server was asked.
    bool TriggersAfter(double seconds) {
        // Compares the number of requests before and after the check, so earlier ones do not
        // matter. A call that reaches the server also starts a new wait, which makes the order of
        // calls part of a test.
        drive().Wait(seconds);
        const size_t before = Sent("red/trigger");
        controller().CheckRedPacket(0);
        drive().Wait(0.1);
        return Sent("red/trigger") > before;
    }
    // Writing to the account tells nobody, so the event is sent by hand to make the widgets read
    // the new numbers.
    void SetProgress(int passed, int needed) {
        account().todayPassCount = passed;
        account().perClockNeedPass = needed;
        GlobalRedPacketManager::GamePassCountChangeEvent->BroadCastEvent();
    }
    bool PanelShakes() {
        // Looks at 40 frames in a row, because a shaking panel can pass through zero rotation and
        // a single frame could miss it.
        bool turned = false;
        for (int frame = 0; frame < 40; ++frame) {
            drive().Frame();
            turned |= drive().Get("Red5DaKaProgressPlane/redPacketBtn").rotation != 0;
        }
        return turned;
    }
    float Fill(const std::string& path) { return drive().Get(path).Get<Image>()->fillAmount; }
    size_t Sent(const std::string& path) { return sandbox().requests(path).size(); }

    std::shared_ptr<RecordingHost> host_ = std::make_shared<RecordingHost>();
};

TEST_F(StrategyETest, ANewPlayerOpensTimedPacketsAndWithdraws) {
    Start();
    OpenPacket();
    EXPECT_EQ(drive().Text("Red5RedPacketWindow/receiveMoney"), "0.20");
    // One packet of 0.20 is 0.10 short of the first tier of 0.30. The second makes 0.40, so
    // nothing is missing, and the withdrawal leaves 0.10, which the sandbox counts as 1000.
    EXPECT_EQ(drive().Text("Red5RedPacketWindow/nextCashTips"), "再赚 0.1 元即可提现");
    Press("Red5RedPacketWindow/haveOpenClose2Btn");
    // The packet is used up, so its button is hidden. The next OpenPacket simply waits until a new
    // packet has arrived.
    EXPECT_FALSE(drive().IsVisible(kPacketButton));
    EXPECT_EQ(drive().Text("Red5RedPacketIcon/cashNum"), "0.20元");

    OpenPacket();
    EXPECT_EQ(drive().Text("Red5RedPacketWindow/haveMoney"), "0.40");
    EXPECT_EQ(drive().Text("Red5RedPacketWindow/nextCashTips"), "再赚 0.0 元即可提现");
    Press("Red5RedPacketWindow/goCashBtn");
    EXPECT_EQ(support::Withdraw(drive()), kPaid);
    EXPECT_EQ(sandbox().balance(), 1000);
    EXPECT_EQ(drive().Text("Red5RedPacketIcon/cashNum"), "0.10元");
}

TEST_F(StrategyETest, ADayOfLevelsChecksInAndItsTierPaysOnce) {
    Start();
    // Five levels make a day, so each adds 20%. The fifth checks the player in and brings up the
    // window that announces the 0.3 yuan.
    for (int pass = 1; pass <= 5; ++pass) {
        Press("RedPaceketExample/gamePassBtn");
        EXPECT_EQ(drive().Text("Red5DaKaIcon/progressText"), fmt::format("提现进度：{}%", pass * 20));
        EXPECT_EQ(drive().Text("Red5DaKaProgressPlane/progressText"), fmt::format("{}/5", pass));
    }
    EXPECT_EQ(drive().Text("Red5CanCashTipsWindow/money"), "0.3元");
    Press("Red5CanCashTipsWindow/closeBtn");
    EXPECT_EQ(drive().Text("Red5DaKaWindow/progressPlaneTitle"), "打卡必得微信红包，已打卡1天");
    EXPECT_EQ(drive().Text("Red5DaKaWindow/tier0/tips"), "今日打卡已成功，请立即提现！微信秒到账！");
    // One day out of the three that this tier needs. The press on it must therefore give a hint
    // and no withdrawal.
    EXPECT_FLOAT_EQ(Fill("Red5DaKaWindow/tier2/progress"), 1.f / 3);
    Press("Red5DaKaWindow/tier2/cashBtn");
    EXPECT_THAT(RedPacketTipsManager::Instance()->_tips->text(), HasSubstr("累计打卡3天即可提现"));

    Press("Red5DaKaWindow/tier0/cashBtn");
    support::LogInWithWeChat(drive());
    // The refused withdrawal must leave the tier open for another try. Of the presses after the
    // log-in, one is refused, one is paid and the last is ignored, so two requests are sent.
    sandbox().Refuse("wechat/cash", Repeat::Once);
    Press("Red5DaKaWindow/tier0/cashBtn");
    EXPECT_NE(support::ConfirmNotice(drive()), kPaid);
    Press("Red5DaKaWindow/tier0/cashBtn");
    EXPECT_EQ(support::ConfirmNotice(drive()), kPaid);
    EXPECT_EQ(drive().Text("Red5DaKaWindow/tier0/tips"), "已提现");
    Press("Red5DaKaWindow/tier0/cashBtn");
    EXPECT_EQ(Sent("wechat/cash"), 2);

    Press("Red5DaKaWindow/closeBtn");
    // With the first tier paid, the panel moves on to the next one, which has one of its two days.
    // Nothing can be withdrawn, so the panel has to be still.
    EXPECT_EQ(drive().Text("Red5DaKaProgressPlane/progressTips"),
              "每天通过5关自动打卡，累计打卡2天即可提现(1/2)");
    EXPECT_FALSE(PanelShakes());
}

TEST_F(StrategyETest, TheWaitForAPacketDependsOnTheLastAnswer) {
    StartHosted();
    const struct {
        int opened;
        bool gotPacket;
        double waitSeconds;
    } cases[] = {{1, true, 15}, {1, false, 15}, {2, true, 50}, {2, false, 30}};
    // After one opened packet the wait is 15 seconds whatever the answer; after two it is 50 with
    // a packet and 30 without. Each round checks two seconds before the end, then waits three
    // more, and the next round's first check proves that the wait is over.
    for (const auto& [opened, gotPacket, waitSeconds] : cases) {
        account().totalRedCount = opened;
        sandbox().Reply("red/trigger", fmt::format(R"({{"hadRed": {}}})", gotPacket), Repeat::Once);
        ASSERT_TRUE(TriggersAfter(0));
        // A packet still waiting would keep the client from asking again, whatever the time, so it
        // is taken away by hand.
        account().hadRed = false;
        EXPECT_FALSE(TriggersAfter(waitSeconds - 2)) << waitSeconds;
        drive().Wait(3);
    }
    // Proves the end of the last wait, which has no following round to do it.
    EXPECT_TRUE(TriggersAfter(0));
}

TEST_F(StrategyETest, AWaitingPacketIsAnnouncedAgainOnlyAfterItsWait) {
    host_->config->isADSuccessCountTime = true;
    StartHosted();
    ASSERT_TRUE(TriggersAfter(0));
    // Switched on after the first packet has arrived, so that its arrival does not open the window
    // by itself.
    RedPacketGlobalConfig::options().red5AutoOpenPacket = true;

    // After 19 seconds nothing happens, and 2 more make 21, so the packet is announced. That
    // starts the wait again, and another 19 seconds are too short. The server is not asked in any
    // round, as a packet is already there.
    for (const auto& [awaySeconds, isAnnounced] : {std::pair{19, false}, {2, true}, {19, false}}) {
        rt().clock().SetNowMillis(rt().clock().NowMillis() + awaySeconds * 1000);
        EXPECT_FALSE(TriggersAfter(0));
        // CloseUI tells whether the window was open and closes it as well, so the next round
        // starts without it.
        EXPECT_EQ(UI().CloseUI("Red5RedPacketWindow"), isAnnounced) << awaySeconds;
    }
}

TEST_F(StrategyETest, OnlyTheFirstPacketOpensWithoutAVideo) {
    host_->hasVideo = false;
    host_->config->redPacketOpenEventNum = 1;
    // With no interval, the second packet can be asked for right after the first one is closed.
    host_->config->firstRedPacketInterval = 0;
    StartHosted(R"({"hadRed": true})");
    OpenPacket();
    Press("Red5RedPacketWindow/haveOpenCloseBtn");
    // The first packet was opened while the host had no video, and the host was not even asked for
    // one.
    EXPECT_THAT(host_->videos, testing::IsEmpty());

    ASSERT_TRUE(TriggersAfter(0));
    OpenPacket();
    // The second packet needs a video and is refused, so the balance stays at the first packet's
    // 0.20. Once a video is there, the same window opens it and the total is 4000.
    EXPECT_EQ(sandbox().balance(), 2000);
    host_->hasVideo = true;
    Press(kOpenButton);
    EXPECT_EQ(sandbox().balance(), 4000);
    // Both attempts at the second packet ask for a video, the refused one included. The second
    // window is still open, so there is no second closing notice.
    EXPECT_THAT(host_->videos, testing::ElementsAre("OpenRedPacket", "OpenRedPacket"));
    EXPECT_EQ(host_->notices, "show close show count ");
}

TEST_F(StrategyETest, AFailedOpeningKeepsThePacketAndALateReplyStillCounts) {
    StartHosted(R"({"hadRed": true, "totalRedCount": 3, "currentMoney": 1})");
    Press(kPacketButton);
    // A failure and then a refusal must leave the packet, its button and the 1.00 yuan as they
    // were. The notice is closed by hand so that it does not stand in the way.
    sandbox().Fail("receive/red", Repeat::Once);
    Press(kOpenButton);
    sandbox().Refuse("receive/red", Repeat::Once);
    Press(kOpenButton);
    UI().CloseUI("Red2TipsWindow");
    EXPECT_TRUE(drive().IsVisible(kOpenButton));
    EXPECT_EQ(drive().Text("Red5RedPacketIcon/cashNum"), "1.00元");

    // Two presses and a close, all before the reply.
    Button& open = *drive().Get(kOpenButton).Get<Button>();
    // The handlers are called directly, with no frame between them, so the second tap meets an
    // opening under way and must be ignored. That gives three videos: the failed, the refused and
    // this one. The reply still counts after the close, for 4 packets and 1.20 yuan.
    open.OnTap({});
    open.OnTap({});
    UI().CloseUI("Red5RedPacketWindow");
    drive().Wait(1);
    EXPECT_EQ(host_->videos.size(), 3);
    EXPECT_EQ(account().totalRedCount, 4);
    EXPECT_EQ(drive().Text("Red5RedPacketIcon/cashNum"), "1.20元");
    EXPECT_FALSE(drive().IsVisible(kPacketButton));
}

// The third decline is due for an advert but none is ready, and the claim is kept: the fourth
// shows it. The count then starts anew, so the fifth brings nothing.
TEST_F(StrategyETest, TheThirdDeclineBringsAnInterstitialAsSoonAsOneIsReady) {
    Start(R"({"hadRed": true})");
    const auto declineShowsAdvert = [&] {
        Press(kPacketButton);
        // The decline button comes up with a delay, so it must be missing right after the window
        // opens. The Press that follows waits for it.
        EXPECT_FALSE(drive().IsVisible(kDeclineButton));
        Press(kDeclineButton);
        const bool shown = support::IsAdvertUp(drive());
        support::WatchAnyAdverts(drive());
        return shown;
    };
    EXPECT_FALSE(declineShowsAdvert());
    EXPECT_FALSE(declineShowsAdvert());
    desktop::Placeholders().interstitial.ready = false;
    EXPECT_FALSE(declineShowsAdvert());
    desktop::Placeholders().interstitial.ready = true;
    EXPECT_TRUE(declineShowsAdvert());
    EXPECT_EQ(desktop::Placeholders().shownPositions.back(), "red5_normalCloseCPInterval");

    EXPECT_FALSE(declineShowsAdvert());
    OpenPacket();
    // Opening a packet clears the count of declines, which the fifth had just raised.
    EXPECT_EQ(rt().prefs().GetInt("Red3GetRedPacketRewardWindowNormalBtnCount"), 0);
}

TEST_F(StrategyETest, EntriesCreatedAfterTheLogInShowTheTrueState) {
    // The state is complete before the entries exist, so they must read it as they are created.
    // Three of five levels fill 0.6 of the bar, and with the tiers 100 and 101 paid, the next one
    // is ready and the panel shakes.
    StartHosted(R"({"hadRed": true, "todayPassCount": 3, "totalClock": 4, "cashedIdList": "[100,101]"})");
    EXPECT_TRUE(drive().IsVisible(kPacketButton));
    EXPECT_FLOAT_EQ(Fill("Red5DaKaProgressPlane/progressImg"), 0.6f);
    // Four days against a tier of three.
    EXPECT_EQ(drive().Text("Red5DaKaProgressPlane/progressTips"), "已累计打卡3天，请立即提现。微信秒到账！");
    EXPECT_TRUE(PanelShakes());
}

TEST_F(StrategyETest, ThePanelsBarGlidesOverSmallStepsBothWaysAndJumpsOverLargeOnes) {
    StartHosted();
    const struct {
        int passed;
        // A step of 0.1 takes a second, so half a second after going from 0.6 to 0.7 the bar is at
        // 0.65, and the same holds on the way back. From 0.6 to 0.1 it jumps at once, and 14 of 10
        // is held at a full bar.
        float afterHalfASecond;
    } steps[] = {{6, 0.6f}, {7, 0.65f}, {6, 0.65f}, {1, 0.1f}, {14, 1}};
    for (const auto& [passed, afterHalfASecond] : steps) {
        SetProgress(passed, 10);
        drive().Wait(0.5);
        EXPECT_NEAR(Fill("Red5DaKaProgressPlane/progressImg"), afterHalfASecond, 0.01) << passed;
        // Lets the glide finish, so that the next step starts from a settled value.
        drive().Wait(1);
    }
    // No levels needed counts as done, so the text says 100% and does not divide by zero.
    SetProgress(0, 0);
    EXPECT_EQ(drive().Text("Red5DaKaIcon/progressText"), "提现进度：100%");
}

TEST_F(StrategyETest, WithoutTiersTheCheckInGoesAndPacketsStillPay) {
    // One page is null and the other empty, and both have to be taken as having no tiers. The
    // packet still pays 0.20, but its window has no next tier to point to.
    Start("{}", R"({"cashPage": null, "clockCashPage": []})");
    EXPECT_FALSE(drive().IsVisible("Red5DaKaIcon"));
    EXPECT_FALSE(drive().IsVisible("Red5DaKaProgressPlane"));
    OpenPacket();
    EXPECT_EQ(drive().Text("Red5RedPacketWindow/haveMoney"), "0.20");
    EXPECT_FALSE(drive().IsVisible("Red5RedPacketWindow/nextCashTips"));
}

TEST_F(StrategyETest, TiersThatShrinkUnderTheOpenWindowLoseTheirRows) {
    Start();
    // The window is opened from the icon and then from the panel, so both ways in are covered.
    Press("Red5DaKaIcon/mainBtn");
    Press("Red5DaKaWindow/closeBtn");
    Press("Red5DaKaProgressPlane/redPacketBtn");
    EXPECT_EQ(drive().Text("Red5DaKaWindow/tier0/tips"), "今日通过5关，可立即提现0.3元！");

    // The table shrinks while the window shows its rows. On the event the window must hide the
    // rows that have no tier any more and keep the first.
    tables().clockCashPage.resize(1);
    GlobalRedPacketManager::DaKaProgressChangeEvent->BroadCastEvent();
    EXPECT_TRUE(drive().IsVisible("Red5DaKaWindow/tier0"));
    EXPECT_FALSE(drive().IsVisible("Red5DaKaWindow/tier1"));
}

}  // namespace
}  // namespace reward
