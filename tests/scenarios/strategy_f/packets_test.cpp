// The offer, the wheel and the receipt: the adverts around them, and what follows a packet.

#include "ads/ad_manager.h"
#include "reward/core/net/red6_messages.h"
#include "reward/windows_cf/strategy_f/red6_request_red_packet_window.h"
#include "scenarios/strategy_f/strategy_f_test.h"

namespace support {
namespace {

using reward::Red6DividentType;
using reward::Red6RequestRedPacketWindow;

// Subscribe with CountPacketsOver before the event a test wants counted, since packetsOver starts
// at 0 and moves only through that handler.
class PacketTest : public StrategyFTest {
protected:
    // Opens the offer straight from code, so no bubble or level is used up. Adverts are cleared on
    // both sides of the close press because one may come up when the offer opens
    // (Red6OpenRedPacket) and another when it is refused (CloseRed6OpenPacket).
    void Decline() {
        Red6RequestRedPacketWindow::Open(Red6DividentType::Bubble);
        WatchAnyAdverts(drive());
        Press(kOffer + "/closeBtn");
        WatchAnyAdverts(drive());
    }
    void CountPacketsOver() {
        reward::RedPacketFEvent::GamePassRedPacketOver->AddEventHandler(rt(), [this] { ++packetsOver; });
    }

    int packetsOver = 0;
};

// Walks the same offer twice: once closed early, so that what was due later must not appear over
// the board, and once left open past the delay, so that both the native advert and the quiet
// button come.
TEST_F(PacketTest, NativeAdvertAndQuietWayOutComeLateAndGoWithTheOffer) {
    Start();
    Red6RequestRedPacketWindow::Open(Red6DividentType::Bubble);
    drive().Wait(0.4);
    // A bare Tap, since Press would add waits of its own and blur the timing being tested.
    drive().Tap(kOffer + "/closeBtn");
    drive().Wait(1);
    EXPECT_FALSE(ads::AdManager::Instance().isShowingNative) << "asked for during the close animation";

    Red6RequestRedPacketWindow::Open(Red6DividentType::Bubble);
    framework::UI().RefreshAllData();
    // The two waits bracket the delay: at 1.9 seconds the button is still hidden, and at 2.1 it
    // can be tapped. The refresh just after opening must not move that moment.
    drive().Wait(1.9);
    EXPECT_EQ(Shown("kavo.cashRedPacket." + kOffer), 1);
    EXPECT_FALSE(drive().IsVisible(kOffer + "/delayCloseBtn")) << "a refresh must not speed up the timer";
    drive().Wait(0.2);
    drive().Tap(kOffer + "/delayCloseBtn");
    EXPECT_FALSE(ads::AdManager::Instance().isShowingNative);
}

// With no rewarded advert to show, the press must leave the offer open for another try and send no
// claim, as a claim here would pay for an advert nobody saw.
TEST_F(PacketTest, OfferStaysWhenNoAdvertIsReady) {
    Start();
    desktop::Placeholders().rewarded.ready = false;
    Press("Red6BubbleRed");
    EXPECT_EQ(drive().Text(kOffer + "/title"), "气泡红包");
    Press(kOffer + "/getBtn");
    EXPECT_TRUE(IsOpen(kOffer));
    EXPECT_EQ(Sent("ad/divident"), 0u);
}

TEST_F(PacketTest, TenthOfferOfADayAndEveryThirdAfterItBringAnImageAdvert) {
    Start();
    // Start leaves image adverts not ready, so these ten are counted without showing anything.
    for (int i = 0; i < 10; ++i) Decline();
    desktop::Placeholders().image.ready = true;
    std::vector<int> shown;
    // Each pass records the running total, so a repeated number means that offer brought no
    // advert. The count reaches 9 at the twelfth offer and 10 at the thirteenth, which is where
    // the second advert comes.
    for (int i = 0; i < 4; ++i) {
        Decline();
        shown.push_back(Shown("Red6OpenRedPacket"));
    }
    // None was ready at the tenth, so the eleventh shows one and leaves a count of 8.
    EXPECT_THAT(shown, testing::ElementsAre(1, 1, 2, 2));

    // A day later the count starts afresh, and the offer that notices it is itself counted, hence
    // 1 and not 0.
    rt().clock().SetNowMillis(rt().clock().NowMillis() + 24 * 3600 * 1000);
    Decline();
    EXPECT_EQ(rt().prefs().GetInt("RedPacketOpenCount"), 1);

    // The stored time is not a date. It must be taken as another day, so that 50 falls to 1
    // instead of carrying on to 51.
    rt().prefs().SetInt("RedPacketOpenCount", 50);
    rt().prefs().SetString("RedPacketLastOpenTime", "yesterday");
    Decline();
    EXPECT_EQ(rt().prefs().GetInt("RedPacketOpenCount"), 1);
}

// The first refusal is free; the second and third in a row bring one interstitial each, so showing
// one does not restart the run. A claim does.
TEST_F(PacketTest, DecliningTwiceRunningBringsAnInterstitialUntilAClaim) {
    Start();
    desktop::Placeholders().interstitial.ready = true;
    Decline();
    EXPECT_EQ(Shown("CloseRed6OpenPacket"), 0);
    Decline();
    Decline();
    EXPECT_EQ(Shown("CloseRed6OpenPacket"), 2);

    // This claim breaks the run. Without it the refusal that follows would be the fourth in a row
    // and bring a third interstitial.
    Press("Red6BubbleRed");
    OpenOffer();
    TakeReceipt();
    Decline();
    EXPECT_EQ(Shown("CloseRed6OpenPacket"), 2);
}

// Zero has to switch the pacing off. Read as an interval or a starting count, it could as easily
// mean an advert at every packet.
TEST_F(PacketTest, PacingOfZeroMeansNoAdverts) {
    options.configPatch = R"({"redPacketConfig": {"red6_getPacketImageCPInterval": 0,
        "red6_openRedPacketImageStartTime": 0, "red4_ContinuousCloseShowCP": 0}})";
    Start();
    // Start has just marked image and interstitial adverts as not ready. That is undone here,
    // because a total of 0 would prove nothing if none could have been shown.
    desktop::Placeholders() = {};
    Decline();
    Press("Red6BubbleRed");
    OpenOffer();
    TakeReceipt();
    EXPECT_EQ(Shown("Red6OpenRedPacket") + Shown("CloseRed6OpenPacket") + Shown("Red6GetRedPacket"), 0);
}

// A level packet must not hold the game up when another packet already has the window, whether
// that is still an offer or has become a receipt.
TEST_F(PacketTest, LevelPacketIsOverWhenItsWindowIsTaken) {
    Start();
    CountPacketsOver();
    Press("Red6BubbleRed");
    // Arrives while the bubble's offer is open. The offer keeps its bubble title, and the level
    // packet is reported over at once, since it will get no window whose closing could report it.
    reward::controller().SendGamePass(1, 1);
    drive().Wait(0.5);
    EXPECT_EQ(drive().Text(kOffer + "/title"), "气泡红包");
    EXPECT_EQ(packetsOver, 1);

    OpenOffer();
    drive().Until(kReceipt);
    // A level claim made while the bubble's receipt is still up. It is reported over on its own
    // account, and closing the receipt afterwards must not report it again.
    reward::CGRed6RequestRed::SendStaticMsg(Red6DividentType::Level, 0, "", 0);
    drive().Wait(0.5);
    EXPECT_EQ(packetsOver, 2);
    TakeReceipt();
    EXPECT_EQ(packetsOver, 2);
    EXPECT_TRUE(BarShowsServerBalance());
}

// The packet is over for the game at the first refusal, and the icon then keeps it for the player.
// Later refusals put the icon back and a claim removes it, while the count stays at 1 throughout.
TEST_F(PacketTest, DeclinedLevelPacketWaitsOnTheScreenUntilItIsClaimed) {
    Start();
    Play();
    CountPacketsOver();
    EXPECT_FALSE(drive().IsVisible("Red6GamePassRedIcon"));
    drive().Shoot(0);
    Press(kOffer + "/closeBtn");
    EXPECT_EQ(packetsOver, 1);

    Press("Red6GamePassRedIcon");
    EXPECT_FALSE(drive().IsVisible("Red6GamePassRedIcon"));
    Press(kOffer + "/closeBtn");
    Press("Red6GamePassRedIcon");
    OpenOffer();
    TakeReceipt();
    EXPECT_FALSE(drive().IsVisible("Red6GamePassRedIcon"));
    EXPECT_EQ(packetsOver, 1);
}

// The popped state is kept in prefs, so launching again must not refill the screen with bubbles.
TEST_F(PacketTest, PoppedBubblesStayAwayUntilLevelPacketsBringThemBack) {
    Start();
    // Both bubbles answer to the same path, so the second pass finds the one that is left.
    for (int i = 0; i < 2; ++i) {
        Press("Red6BubbleRed");
        Press(kOffer + "/closeBtn");
    }
    Start();
    EXPECT_FALSE(drive().IsVisible("Red6BubbleRed"));

    Play();
    drive().Shoot(0);
    Press(kOffer + "/closeBtn");
    EXPECT_TRUE(drive().IsVisible("Red6BubbleRed"));
    // One level packet brings back one bubble: the first state is 1 again while the second stays
    // 0.
    EXPECT_EQ(rt().prefs().GetInt("Red6BubblePlaneBubbleState1"), 1);
    EXPECT_EQ(rt().prefs().GetInt("Red6BubblePlaneBubbleState2"), 0);
}

// The account is one claim short of the boost. The claim that starts it also opens the
// explanation, which later opens only from the icon.
TEST_F(PacketTest, BoostIsExplainedOnceAndCountsDownAtOnePace) {
    Start(R"({"todayRedCount": 7})");
    EXPECT_FALSE(drive().IsVisible("Red6MultiRedIcon"));
    Press("Red6BubbleRed");
    OpenOffer();
    TakeReceipt();
    Press("Red6ADHelpWindow/closeBtn");
    EXPECT_EQ(drive().Text("Red6MultiRedIcon/timeText"), "02:00");

    // Reopening the explanation must not start a second countdown beside the first, which would
    // take the ten seconds off twice and read about 01:40.
    Press("Red6MultiRedIcon");
    Press("Red6ADHelpWindow/closeBtn");
    drive().Wait(10);
    EXPECT_EQ(drive().Text("Red6MultiRedIcon/timeText"), "01:50");
    // With the ten seconds before it this makes 122, just past the two minutes.
    drive().Wait(112);
    EXPECT_FALSE(drive().IsVisible("Red6MultiRedIcon"));
}

// Each test begins with the wheel window already open.
class Red6WheelTest : public StrategyFTest {
protected:
    void SetUp() override {
        Start();
        Press("Red6WheelIcon");
    }
    // Returns once the advert has ended, with the spin perhaps still running, so callers wait for
    // the receipt themselves.
    void Turn() {
        Press("Red6WheelWindow/startBtn");
        WatchAdvert(drive());
    }
    // Through the controller, which stays while the window shrinks away.
    std::string LitPrize() {
        // An empty result means that no cell is lit, which is how a test tells that the wheel has
        // not stopped on a prize.
        for (const auto& cell : drive().Get("Red6WheelWindowCtrl/wheelList").children()) {
            if (cell->Find("choseImg")->activeSelf()) return cell->Find("desc")->Get<engine::Text>()->text();
        }
        return "";
    }
    // Read from the stored count and not from the open windows, so that a second receipt is
    // noticed even after the first was closed.
    int Receipts() { return rt().prefs().GetInt("Red6OpenRedPacketWindowNum"); }
};

// The reward level picks the prize, and an unknown one such as 99 falls back to the smallest. The
// same number serves as the remaining turns, so the last check shows that the text follows the
// server's reply.
TEST_F(Red6WheelTest, StopsOnThePrizeOfTheServerAndComesBackAfterTheReceipt) {
    for (const auto& [level, prize] :
         {std::pair{3, "大量红包"}, {2, "中量红包"}, {1, "少量红包"}, {99, "少量红包"}}) {
        sandbox().Reply(
            "ad/divident",
            fmt::format(R"({{"dividentType": 6, "rewardLevel": {0}, "surplusTurntableNum": {0}}})", level));
        Turn();
        Press("Red6WheelWindow/startBtn");
        EXPECT_FALSE(IsAdvertUp(drive())) << "a press during the spin";
        // The receipt must wait for the wheel to stop, so it is still missing more than four
        // seconds after the advert.
        drive().Wait(4);
        EXPECT_FALSE(IsOpen(kReceipt));
        drive().Until(kReceipt);
        EXPECT_EQ(LitPrize(), prize);
        TakeReceipt();
        EXPECT_EQ(drive().Text("Red6WheelWindow/remainText"), fmt::format("剩余次数:{}", level));
    }
}

TEST_F(Red6WheelTest, TurnIsPaidOnceWhenTheWheelIsClosedDuringTheSpin) {
    Turn();
    Press("Red6WheelWindow/closeBtn");
    TakeReceipt();
    // Long enough for the abandoned spin to have run out, in case its end would open a second
    // receipt.
    drive().Wait(6);
    EXPECT_EQ(Receipts(), 1);
    EXPECT_GT(sandbox().balance(), 0);
    EXPECT_TRUE(BarShowsServerBalance());
}

TEST_F(Red6WheelTest, TurnIsPaidOnceWhenTheWheelIsClosedBeforeTheReply) {
    Press("Red6WheelWindow/startBtn");
    // Closed from code while the advert is up, so the reply finds no wheel to spin. The payment
    // must still come, and the remaining turns are read from the window that returns after the
    // receipt.
    framework::UI().CloseUI("Red6WheelWindow");
    WatchAdvert(drive());
    TakeReceipt();
    EXPECT_EQ(Receipts(), 1);
    EXPECT_TRUE(BarShowsServerBalance());
    EXPECT_EQ(drive().Text("Red6WheelWindow/remainText"), "剩余次数:4");
}

// A turn is answered with kind 6. Any other kind must go straight to its receipt, here within half
// a second and with no cell lit.
TEST_F(Red6WheelTest, PacketOfAnotherKindDoesNotSpinIt) {
    sandbox().Reply("ad/divident", R"({"dividentType": 2, "dividents": 40})");
    Turn();
    drive().Wait(0.5);
    EXPECT_EQ(drive().Text(kReceipt + "/rewardDesc"), "红包券x40");
    EXPECT_EQ(LitPrize(), "");
}

// The button ignores presses during a spin, so a press that found no advert must not leave it in
// that state.
TEST_F(Red6WheelTest, MissingAdvertLeavesTheButtonUsable) {
    desktop::Placeholders().rewarded.ready = false;
    Press("Red6WheelWindow/startBtn");
    desktop::Placeholders().rewarded.ready = true;
    drive().Wait(3);
    Turn();
    drive().Until(kReceipt);
}

}  // namespace
}  // namespace support
