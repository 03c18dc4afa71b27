// A new player's whole way from the first shot to money in WeChat, with nothing but presses, and with the
// configuration, the tables and the adverts as they are packaged.

#include "scenarios/strategy_f/strategy_f_test.h"
#include "support/withdrawal.h"

namespace support {
namespace {

// At 10,000 tickets to the yuan this is the 0.30 that the withdrawal record shows.
constexpr int64_t kSmallestTierTickets = 3000;
constexpr double kSecondsBetweenOffers = 16;

class RoadTest : public StrategyFTest {
protected:
    // Follows one packet through its stages: nothing is paid before the advert ends, the server
    // pays before the receipt opens, and the bar moves only once the receipt is closed. Amounts
    // are compared as differences in the balance, because the packaged tables decide them.
    void ClaimLevelPacket() {
        drive().Until(kOffer);
        EXPECT_EQ(drive().Text(kOffer + "/title"), "过关红包");
        const int64_t before = sandbox().balance();
        const std::string barBefore = drive().Text("Red2CashTopPlane/moneyText");
        Press(kOffer + "/getBtn");
        EXPECT_EQ(sandbox().balance(), before) << "paid before the advert had ended";
        WatchAdvert(drive());

        drive().Until(kReceipt);
        EXPECT_EQ(drive().Text(kReceipt + "/rewardDesc"),
                  fmt::format("红包券x{}", sandbox().balance() - before));
        // The advert that comes with the receipt. It is sure to be there because the road test
        // sets the receipt's interval to 1.
        WatchAdvert(drive());
        EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), barBefore) << "the tickets have not flown yet";
        TakeReceipt();
        EXPECT_TRUE(BarShowsServerBalance());
        // A claim also feeds the piggy bank, so its label must follow the server's figure.
        EXPECT_EQ(drive().Text("Red6PiggyBankIcon/tipsText"), OnServer("extraTicket").ToText());
    }
    void ExpectWithdrawalWindowShowsServerBalance() {
        EXPECT_EQ(drive().Text("Red2WithdrawWindow/ticketBalanceText"), std::to_string(sandbox().balance()));
    }
};

// Each stage lives off the one before: packets are claimed until the smallest tier is covered, the
// first withdrawal press leads to the login, the second one pays, and a fresh launch must find
// what is left.
TEST_F(RoadTest, FromAShotToAWithdrawalAndItsRecord) {
    options.configPatch = R"({"redPacketConfig": {"red6_getPacketImageCPInterval": 1}})";  // at every receipt
    Launch();
    Press("StartPanel/play");
    for (const char* column : {"btn1", "btn1", "btn2"}) Press(std::string("NoviceGuideWindow/") + column);
    drive().Wait(2);
    EXPECT_TRUE(BarShowsServerBalance());

    int packets = 0;
    for (; sandbox().balance() < kSmallestTierTickets; ++packets) {
        // Stops the test if ten packets have not reached the tier, where it would otherwise play
        // on without end.
        ASSERT_LT(packets, 10);
        // The next offer may have come up during the wait. A shot is needed only when it has not.
        if (!IsOpen(kOffer)) drive().Shoot(packets % 5);
        ClaimLevelPacket();
        drive().Wait(kSecondsBetweenOffers);
    }
    EXPECT_EQ(Shown("Red6RedPacket"), packets);
    // The claim must tell the server which advert was watched and what it was worth.
    const auto claim = engine::Json::Parse(sandbox().requests("ad/divident").back().body);
    EXPECT_GT(claim["price"].AsDouble(), 0);
    EXPECT_NE(claim["ad_source_id"].AsString(), "");

    OpenWithdrawal(drive());
    ExpectWithdrawalWindowShowsServerBalance();
    Press("Red2WithdrawWindow/getCashBtn");
    LogInWithWeChat(drive());
    drive().Wait(3);
    EXPECT_NE(OnServer("openId").AsString(), "");
    // Logging in must not withdraw by itself; the player has to press again.
    EXPECT_EQ(Sent("wechat/cash"), 0u);

    const int64_t earned = sandbox().balance();
    Press("Red2WithdrawWindow/getCashBtn");
    WatchAnyAdverts(drive());
    EXPECT_EQ(ConfirmNotice(drive()), "提现成功,已发放到微信账户");
    // Exactly one tier is taken: 3,500 earned, for example, would leave 500.
    EXPECT_EQ(sandbox().balance(), earned - kSmallestTierTickets);
    ExpectWithdrawalWindowShowsServerBalance();

    Press("Red2WithdrawWindow/cashRecordBtn");
    EXPECT_EQ(drive().Text("Red2CashRecordListItem/titleText"), "微信提现");
    EXPECT_EQ(drive().Text("Red2CashRecordListItem/ticketText"), "0.30元");
    Press("Red2CashRecordWindow/backBtn");
    Press("Red2WithdrawWindow/backBtn");
    drive().Wait(2);
    EXPECT_TRUE(BarShowsServerBalance());

    // The balance in memory is gone after this, so the bar can be right only if the game fetched
    // it again.
    Relaunch();
    drive().Until("Red2CashTopPlane");
    drive().Wait(2);
    EXPECT_EQ(sandbox().balance(), earned - kSmallestTierTickets);
    EXPECT_TRUE(BarShowsServerBalance());
}

// The account already holds the first tier, so the next receipt is followed by a window whose
// button goes straight to the withdrawal.
TEST_F(RoadTest, PacketAfterTheFirstTierIsWithinReachLeadsToTheWithdrawal) {
    Start(R"({"currentTicket": 3000})");
    Play();
    drive().Shoot(0);
    OpenOffer();
    TakeReceipt();
    Press("Red2FirstRewardWindow/confirmBtn");
    ExpectWithdrawalWindowShowsServerBalance();
}

}  // namespace
}  // namespace support
