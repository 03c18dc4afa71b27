/*
 * Checks what lights the task badges: finished tasks, timed sign-ins, the ten-day wheel and the
 * draw wheel. Each test puts account data, templates or a prepared reply in place, triggers a
 * recount and reads the number with badge(). Where a server reply is involved, Answer comes before
 * the request and Settle before the read.
 */
#include "core_test.h"

namespace reward {
namespace {

using namespace testing;
using enum Red2RedPointType;
using RewardTasksTest = RewardCoreTest;

TEST_F(RewardTasksTest, EachListSetsItsOwnBadgeAndIsAnnouncedOnce) {
    Start();
    std::vector<int> announced;
    GlobalRedPacketManager::TaskTemplateRefresh->AddEventHandler(
        rt(), [&](int kind) { announced.push_back(kind); });
    // Entries in state 1 count. The list of type 1 has two and feeds task2, the list of type 2 has
    // one and feeds task1, and AllTask is their sum, 3.
    Answer("achieve", R"({"type": 1, "taskList": [{"state": 1}, {"state": 2}, {"state": 1}]})");
    controller().RequestEveryDayTaskInfo();
    Settle();
    Answer("achieve", R"({"type": 2, "achieveList": [{"state": 1}, {"state": 0}]})");
    controller().RequestAchieveInfo();
    Settle();
    EXPECT_THAT(announced, ElementsAre(1, 2));
    EXPECT_THAT((std::vector{badge(task2), badge(task1), badge(AllTask)}), ElementsAre(2, 1, 3));
}

TEST_F(RewardTasksTest, OnlyTheCurrentUnsignedMomentCanBeSigned) {
    Start("B");
    const int hour = LocalHour();
    // Returns the id of the template on offer, or 0 if the badge is not 1; canSignTemplate is
    // followed only while the badge is lit.
    const auto signable = [&](int firstHour, int secondHour, const char* signedIds) {
        GCRed2Task::MomentSignTemplates = {{.id = 1, .moment = firstHour}, {.id = 2, .moment = secondHour}};
        account().momentSignList = signedIds;
        controller().RefreshMomentSignRedPoint();
        return badge(taskMoment) == 1 ? controller().canSignTemplate->id : 0;
    };
    EXPECT_EQ(signable(hour, hour + 1, ""), 1);
    // Once the second moment has begun it is the one on offer, though the first was never signed.
    // When it is signed too, the offer does not fall back to the first.
    EXPECT_EQ(signable(hour - 1, hour, ""), 2);
    EXPECT_EQ(signable(hour - 1, hour, "[2]"), 0);
    EXPECT_EQ(signable(hour + 1, hour + 2, ""), 0);
}

TEST_F(RewardTasksTest, TenthSignInKeepsTheBadgeLitForItsWheel) {
    Start("D");
    EXPECT_EQ(badge(Red4Sign), 2);
    CGRed4Sign::SendSevenSignMsg();
    Settle();
    EXPECT_EQ(badge(Red4Sign), 1);
    // The reply both completes the ten-day sign-in and makes its wheel usable, so the badge has to
    // stay at 1 for the wheel.
    Answer("signtrigger", R"({"result": true, "signType": 1, "cumulateSignCount": 10, "tenDaysHadSign": true,
                              "canUseTenSignTurntable": true})");
    CGRed4Sign::SendTenSignMsg();
    Settle();
    EXPECT_TRUE(account().tenDaysHadSign);
    EXPECT_EQ(badge(Red4TenSign), 1);
}

TEST_F(RewardTasksTest, WheelBadgeInvitesANewcomerOrTenDraws) {
    Start("C");
    GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel = 5;
    tables().constants.maxSingle88DrawCount = 20;
    const auto lit = [&](int level, int usedEver, int usedToday, int left) {
        account().playerLevel = level;
        account().totalUseSingleACount = usedEver;
        account().todayUsedSingleACount = usedToday;
        // The setter goes last because the lines before it are plain assignments, which cannot
        // recount a badge.
        account().SetSingleASurplusCount(left);
        return badge(Red388Plane) == 1;
    };
    // Level 5 unlocks the wheel. A player who never drew is then invited even with 0 draws left.
    // Afterwards it takes 10 left, 9 being too few, and fewer than 20 used today: 19 lights the
    // badge, 20 does not.
    EXPECT_FALSE(lit(4, 0, 0, 10));
    EXPECT_TRUE(lit(5, 0, 0, 0));
    EXPECT_FALSE(lit(5, 1, 0, 9));
    EXPECT_TRUE(lit(5, 1, 19, 10));
    EXPECT_FALSE(lit(5, 1, 20, 10));
}

}  // namespace
}  // namespace reward
