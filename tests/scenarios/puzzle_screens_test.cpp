/*
 * Checks what the screens around the play show and pay: the daily reward, the timed gift, the
 * counters, the sound switch and the guest log-in. Time comes from the runtime's clock, which the
 * tests set to a local date or let run through the driver's waits, and the gold in data() tells
 * what was paid. Start stands for the player closing the game and opening it again.
 */
#include "engine/io/audio.h"
#include "engine/io/prefs.h"
#include "game/data/prefs_key.h"
#include "support/puzzle_test.h"

namespace game {
namespace {

class PuzzleScreensTest : public support::PuzzleTest {
protected:
    void SetLocalTime(const std::string& text) {
        // Moves the clock by the gap to the wanted local time, so the result does not depend on
        // the time zone. The text must be one that ParseTime accepts.
        const std::chrono::milliseconds ahead = *ParseTime(text) - LocalNow();
        rt().clock().SetNowMillis(rt().clock().NowMillis() + ahead.count());
    }
    std::string Clock(const std::string& screen) {
        return drive().Text(screen + "/hh") + drive().Text(screen + "/mm") + drive().Text(screen + "/ss");
    }
    // What the daily reward pays now; 0 when it is not offered.
    int ClaimDaily() {
        const int before = data().Gold();
        Press("ButtonPanel/dailyBtn");
        if (drive().IsVisible("DailyRewardWindow/claimBtn")) Press("DailyRewardWindow/claimBtn");
        Press("DailyRewardWindow/closeBtn");
        return data().Gold() - before;
    }
};

TEST_F(PuzzleScreensTest, TheDailyStreakFollowsTheCalendar) {
    // The streak pays 50, 100, 150, 200, 300 and starts over. A second visit on a day pays 0, and
    // a skipped day or a new month returns it to 50.
    const std::pair<const char*, int> visits[] = {
        {"2030-01-21", 50},  {"2030-01-21", 0},   {"2030-01-22", 100}, {"2030-01-24", 50},
        {"2030-01-25", 100}, {"2030-01-26", 150}, {"2030-01-27", 200}, {"2030-01-28", 300},
        {"2030-01-29", 50},  {"2030-01-30", 100}, {"2030-01-31", 150}, {"2030-02-01", 50}};
    // The window stays hidden over most midnights, and the game is closed over every third.
    int visit = 0;
    for (const auto& [date, gold] : visits) {
        SetLocalTime(std::string(date) + " 10:00:00");
        if (++visit % 3 == 2) Start();
        EXPECT_EQ(ClaimDaily(), gold) << date;
    }
}

// The claim comes back at midnight and not at 23:59:59, and the new month starts the streak again.
TEST_F(PuzzleScreensTest, TheOpenDailyWindowCountsDownToTheNextClaim) {
    Press("ButtonPanel/dailyBtn");
    SetLocalTime("2030-12-31 23:59:50");
    drive().Tap("DailyRewardWindow/claimBtn");
    EXPECT_EQ(Clock("DailyRewardWindow"), "000010");
    // The clock stands at about 23:59:59.5 after this wait and half a second past midnight after
    // the next.
    drive().Wait(9.5);
    EXPECT_FALSE(drive().IsVisible("DailyRewardWindow/claimBtn")) << "at 23:59:59";
    drive().Wait(1);
    Press("DailyRewardWindow/claimBtn");
    // 500 to start with and 50 for each of the two claims.
    EXPECT_EQ(data().Gold(), 600);
}

TEST_F(PuzzleScreensTest, TheGiftIsReadyAfterItsStoredTime) {
    rt().prefs().SetInt(PrefsKey::TimeCountDownKey, 65);
    Start();
    Press("ButtonPanel/giftBtn");
    EXPECT_EQ(data().Gold(), 500);

    GameManager::Instance()->ToLoading();
    drive().Wait(30);
    // Two countdowns would have taken about 60 of the 65 s by now and left 5 or less.
    EXPECT_EQ(Clock("ButtonPanel"), "000034") << "a second loading step must not double the pace";
    drive().Wait(35);
    drive().Tap("ButtonPanel/giftBtn");
    EXPECT_EQ(data().Gold(), 600);
    // The gold is booked at once, while the label counts up to it a moment later.
    EXPECT_EQ(drive().Text("ButtonPanel/goldTxt"), "500");
    drive().Wait(1.5);
    EXPECT_EQ(drive().Text("ButtonPanel/goldTxt"), "600");
    EXPECT_EQ(Clock("ButtonPanel"), "005959");
}

TEST_F(PuzzleScreensTest, TheBlueGoldCounterShowsOnEveryScreen) {
    EXPECT_EQ(drive().Text("ButtonPanel/blueGoldTxt"), "$0");
    Play({}, 1);
    EXPECT_FALSE(drive().IsVisible("ButtonPanel/crownTxt"));
    EXPECT_TRUE(drive().IsVisible("ButtonPanel/blueGoldTxt")) << "playing";
    Press("ButtonPanel/settingBtn");
    EXPECT_TRUE(drive().IsVisible("ButtonPanel/blueGoldTxt")) << "paused";
}

TEST_F(PuzzleScreensTest, SwitchedOffSoundStaysOffAfterARelaunch) {
    Press("StartPanel/soundButtons[0]");
    Start();
    EXPECT_TRUE(drive().IsVisible("StartPanel/soundButtons[0]/showItem[1]"));
    Play({{1}}, 1);
    Shoot(0);
    EXPECT_THAT(rt().audio().played(), testing::IsEmpty());
}

TEST_F(PuzzleScreensTest, AGuestHasToAcceptTheAgreementFirst) {
    GameManager::Instance()->Login(true);
    drive().Wait(0.1);
    Press("LoginPanel/touristLogin");
    EXPECT_EQ(drive().Text("HintViewManager/hint"), "请先同意用户协议和隐私政策");

    Press("LoginPanel/toggle");
    Press("LoginPanel/touristLogin");
    drive().Until("StartPanel");
    drive().Wait(0.1);
    EXPECT_EQ(drive().Text("HintViewManager/hint"), "游客登录");
    // 0 is the stored mark of an accepted agreement; the default of -1 tells it from a missing
    // key.
    EXPECT_EQ(rt().prefs().GetInt("agree__with_protocol_key", -1), 0);
}

}  // namespace
}  // namespace game
