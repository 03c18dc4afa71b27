// What the windows show against what the server holds, after each kind of claim.
//
// The client copies a field only from the replies that carry it, so a count that the server changes
// elsewhere is seen late or never. Each window here is opened as a player would open it, and read.

#include "scenarios/strategy_f/strategy_f_test.h"

namespace support {
namespace {

constexpr double kSecondsBetweenOffers = 16;
constexpr int kLevelPackets = 6;

class AgreementTest : public StrategyFTest {
protected:
    int64_t Held(const char* field) { return OnServer(field).AsInt(); }

    void Look(const std::string& icon, const std::string& window) {
        Press(icon);
        drive().Until(window);
    }
    void Leave(const std::string& window) {
        drive().Wait(2.1);  // for the delayed close button
        Press(window + "/delayCloseBtn");
    }
    // The notices that some claims bring up, closed so that the icons are free again.
    void CloseNotices() {
        drive().Wait(1);
        if (IsOpen("Red2FirstRewardWindow")) {
            Press("Red2FirstRewardWindow/confirmBtn");
            Press("Red2WithdrawWindow/backBtn");
        }
        if (IsOpen("Red6ADHelpWindow")) Press("Red6ADHelpWindow/closeBtn");
        drive().Wait(1);
    }

    void ExpectWindowsShowTheServer(const std::string& after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(BarShowsServerBalance());

        Look("Red6CashTaskIcon", "Red6CashTaskWindow");
        EXPECT_EQ(drive().Text("Red6CashTaskWindow/progressValue"),
                  fmt::format("{}/{}", Held("hadPassForIncreaseCash"), Held("increaseCashNeedPass")));
        Leave("Red6CashTaskWindow");

        Look("Red6PiggyBankIcon", "Red6PiggyBankWindow");
        EXPECT_EQ(drive().Text("Red6PiggyBankWindow/moneyNum"), std::to_string(Held("extraTicket")));
        EXPECT_EQ(drive().Text("Red6PiggyBankWindow/getTips"),
                  OnServer("canGetExtraTicket").AsBool() ? "立即领取" : "明日可领");
        Leave("Red6PiggyBankWindow");

        Look("Red6DakaIcon", "Red6DakaWindow");
        EXPECT_EQ(drive().Text("Red6DakaWindow/dayNum"), std::to_string(Held("cumulateClockInCount")));
        const int64_t today = Held("todayRedCount"), needed = Held("perClockNeedPass");
        EXPECT_EQ(drive().Text("Red6DakaWindow/progress"),
                  today < needed ? fmt::format("领取红包{}/{}次", today, needed) : "今日已完成,请明日再来");
        Press("Red6DakaWindow/closeBtn");

        Look("Red6SignIcon", "Red6SignWindow");
        EXPECT_EQ(drive().Text("Red6SignWindow/signBtnText"),
                  OnServer("hadSign").AsBool() ? "已签到" : "立即签到");
        for (int day = 1; day <= 7; ++day) {
            EXPECT_EQ(drive().IsVisible(fmt::format("Red6SignWindow/itemList/haveSignImg[{}]", day - 1)),
                      day <= Held("totalSignCount"))
                << "day " << day;
        }
        Press("Red6SignWindow/closeBtn");

        Look("Red6WheelIcon", "Red6WheelWindow");
        EXPECT_EQ(drive().Text("Red6WheelWindow/remainText"),
                  "剩余次数:" + std::to_string(Held("surplusTurntableNum")));
        Leave("Red6WheelWindow");

        EXPECT_EQ(drive().IsVisible("Red6MultiRedIcon"), Held("multipleIconSurplusTime") > 0);
    }
};

TEST_F(AgreementTest, EveryWindowShowsWhatTheServerHoldsAfterEachClaim) {
    Start();
    Play();
    ExpectWindowsShowTheServer("at log-in");

    for (int packet = 1; packet <= kLevelPackets; ++packet) {
        if (!IsOpen(kOffer)) drive().Shoot(packet % 5);
        drive().Until(kOffer);
        OpenOffer();
        TakeReceipt();
        CloseNotices();
        ExpectWindowsShowTheServer(fmt::format("level packet {}", packet));
        drive().Wait(kSecondsBetweenOffers);
        if (IsOpen(kOffer)) Press(kOffer + "/closeBtn");  // the next pass comes while the windows are read
    }

    Look("Red6SignIcon", "Red6SignWindow");
    Press("Red6SignWindow/signBtn");
    OpenOffer();
    TakeReceipt();
    CloseNotices();
    ExpectWindowsShowTheServer("the sign-in");

    Look("Red6WheelIcon", "Red6WheelWindow");
    Press("Red6WheelWindow/startBtn");
    WatchAdvert(drive());
    drive().Until(kReceipt);
    TakeReceipt();
    CloseNotices();
    Press("Red6WheelWindow/closeBtn");
    ExpectWindowsShowTheServer("a spin");

    // The piggy bank opens with the day, which the client reads at its next log-in, and comes up by itself.
    rt().clock().SetNowMillis(rt().clock().NowMillis() + 24 * 3600 * 1000);
    Start();
    drive().Until("Red6PiggyBankWindow/getBtn");
    EXPECT_EQ(drive().Text("Red6PiggyBankWindow/getTips"), "立即领取");
    Press("Red6PiggyBankWindow/getBtn");
    TakeReceipt();
    CloseNotices();
    ExpectWindowsShowTheServer("the piggy bank, the next day");
}

}  // namespace
}  // namespace support
