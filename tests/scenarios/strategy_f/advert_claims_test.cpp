// Buttons that play a video and then claim: one video for each claim, however often they are pressed.

#include "reward/core/window_params.h"
#include "scenarios/strategy_f/strategy_f_test.h"

namespace support {
namespace {

using reward::DoubleRewardType;

// One row of the table that the test walks. The path names the request that carries the claim: the
// test stalls it, and counts it to learn how many claims went out.
struct ClaimButton {
    std::string window;
    std::string button;
    std::string path;
    std::function<void(sandbox::Sandbox&)> open;
};

void OpenDoubling(const std::string& window) {
    framework::UI().OpenUI(window, std::make_shared<reward::Red2GetCashRewardParams>(
                                       0.5, 0, DoubleRewardType::Sign, engine::Action{}));
}

// A welfare video is counted by the claim itself, so it comes before any other video.
const ClaimButton kClaimButtons[] = {
    {"Red4FuliRewardWindow", "doubleGetBtn", "ad/counting",
     [](sandbox::Sandbox&) {
         framework::UI().OpenUI("Red4FuliRewardWindow",
                                std::make_shared<reward::Red4FuliRewardParams>(10, 20));
     }},
    {"Red2GetCashRewardWindow", "adRewardBtn", "double/reward",
     [](sandbox::Sandbox&) { OpenDoubling("Red2GetCashRewardWindow"); }},
    {"Red4SmallGetRewardWindow", "getBtn", "double/reward",
     [](sandbox::Sandbox&) { OpenDoubling("Red4SmallGetRewardWindow"); }},
    {"Red2SignWindow", "doubleSignBtn", "double/reward",
     [](sandbox::Sandbox& server) {
         // The reply is set before the window opens, so a sign-in request sent from then on gets
         // these values. The claim counted for this row goes to double/reward.
         server.Reply("signtrigger", R"({"redMoney": 0.25, "hadSign": true, "cumulateSignCount": 1})");
         framework::UI().OpenUI("Red2SignWindow");
     }},
    {"Red3GetRedPacketRewardWindow", "doubleBtn", "double/reward",
     [](sandbox::Sandbox&) {
         framework::UI().OpenUI("Red3GetRedPacketRewardWindow",
                                std::make_shared<reward::Red3GetRedPacketRewardParams>(
                                    0.5, 0, 0.1, false, DoubleRewardType::Sign, engine::Action{}));
     }},
    {"Red4SignWindow", "sign2Btn", "signtrigger",
     [](sandbox::Sandbox&) { framework::UI().OpenUI("Red4SignWindow"); }},
    {"Red4LuckPacketWindow", "openBtn", "gamepass",
     [](sandbox::Sandbox&) {
         framework::UI().OpenUI("Red4LuckPacketWindow", std::make_shared<reward::Red4LuckPacketParams>(1, 1));
     }},
    {"Red6WheelWindow", "startBtn", "ad/divident",
     [](sandbox::Sandbox&) { framework::UI().OpenUI("Red6WheelWindow"); }},
};

class AdvertClaimTest : public StrategyFTest {
protected:
    // Every round waits for the same failure message, so the words are accepted only while the
    // tips node is on screen.
    bool IsToastUp() { return drive().IsVisible("RedPacketTipsManager/_tips"); }
};

TEST_F(AdvertClaimTest, ASecondPressWhileTheClaimIsAwaitedPlaysNoVideo) {
    Start();
    for (const ClaimButton& claim : kClaimButtons) {
        SCOPED_TRACE(claim.window);
        claim.open(sandbox());
        const std::string button = claim.window + "/" + claim.button;
        // Four rows share double/reward and the whole table runs in one session, so claims are
        // counted from here and not from zero.
        const size_t before = Sent(claim.path);
        // The stall has to precede the press, or the claim could be answered before the second
        // press tests the wait.
        sandbox().Stall(claim.path);
        Press(button);
        WatchAdvert(drive());
        // The second press must fall after the claim is sent and before it is answered, which this
        // wait ensures.
        drive().Until("the claim", [&] { return Sent(claim.path) == before + 1; });
        Press(button);
        EXPECT_FALSE(IsAdvertUp(drive()));
        // A second claim sent a little late would still be counted after this second.
        drive().Wait(1);
        EXPECT_EQ(Sent(claim.path), before + 1);

        // A failed claim gives the button back.
        sandbox().ClearFaults();
        drive().Until("the failure", [&] { return IsToastUp() && Toast() == "网络连接失败!"; });
        drive().Wait(3);
        Press(button);
        EXPECT_TRUE(IsAdvertUp(drive()));
        // The retry is no longer stalled, so its video is finished and whatever receipt it brought
        // up is closed by name; the next row then starts without this row's windows.
        WatchAnyAdverts(drive());
        drive().Wait(1);
        framework::UI().CloseUI(claim.window);
        framework::UI().CloseUI("Red2GetADRewardWindow");
        framework::UI().CloseUI(kReceipt);
        drive().Wait(3);
    }
}

}  // namespace
}  // namespace support
