/*
 * Plays strategy A end to end: a test patches the sandbox account and table, launches the sample,
 * presses widgets by path, then compares shown texts, balances and sent requests. LogIn has to run
 * first, because it launches the game and hands the host to the RedEnvelopeManager singleton that
 * the other helpers address. Changes to host->config are made before it, so that they hold from
 * Init on. An envelope travels from a passed level through the host's onOpen and back into
 * OpenRedPacket before its money is asked for.
 */
#include "engine/io/native.h"
#include "reward/windows_ab/strategy_a/localization_manager.h"
#include "reward/windows_ab/strategy_a/red_envelope_manager.h"
#include "support/game_test.h"

namespace {

using reward::RedEnvelopeManager;
using testing::ElementsAre;
using testing::HasSubstr;

// Takes the game's side of the listener. onOpen answers at once with OpenRedPacket, as if an
// advert had just been watched, so the counter tells how often one was asked for.
struct CountingHost : reward::RedPacketListener {
    std::shared_ptr<const reward::RedPacketConfig> GetRedPacketConfig() override { return config; }
    void onOpen() override {
        ++adverts;
        RedEnvelopeManager::Instance()->OpenRedPacket();
    }
    void onRedPacketCloseCount() override { ++closeEvents; }

    std::shared_ptr<reward::RedPacketConfig> config = std::make_shared<reward::RedPacketConfig>();
    int adverts = 0, closeEvents = 0;
};

class StrategyATest : public support::GameTest {
protected:
    // Options are set before Prepare, and the sandbox is patched between Prepare and Launch, so
    // the first log-in already sees the patched data. Equal ends of envelopeYuan pin each envelope
    // to 0.5 yuan, which makes exact balances predictable.
    void LogIn(const char* account = "{}") {
        options.sample = "A";
        options.appConfig = R"({"debug": true})";
        Prepare();
        sandbox().PatchAccount(account);
        sandbox().PatchTable("strategy_a", R"({"rules": {"envelopeYuan": [0.5, 0.5]}})");
        Launch();
        drive().Until("RedPaceketExample/gamePassBtn");
        RedEnvelopeManager::Instance()->Init(host, *reward::GCLogin::Instance);
    }
    static std::string Path(const std::string& widget) { return "RedEnvelopeManager/" + widget; }
    void Press(const std::string& widget) {
        drive().Until(Path(widget));
        drive().Tap(Path(widget));
        drive().Wait(0.6);
    }
    void Fill(const std::string& field, const std::string& text) {
        Press(field);
        drive().Type(text);
    }
    void Pass() {
        drive().Tap("RedPaceketExample/gamePassBtn");
        drive().Wait(0.6);
    }
    // Waits until the toast is over, because a second one would be dropped.
    std::string Toast() {
        const std::string text = drive().Text("RedPacketTipsManager/_tips");
        drive().Wait(4);
        return text;
    }
    bool Shows(const std::string& widget) { return drive().IsVisible(Path(widget)); }
    std::string Shown(const std::string& widget) { return drive().Text(Path(widget)); }

    std::shared_ptr<CountingHost> host = std::make_shared<CountingHost>();
};

TEST_F(StrategyATest, TwoEnvelopesAreWithdrawnDownToZeroAndLeaveARecord) {
    LogIn();
    Pass();
    Press("waitOpenClickButton");
    EXPECT_EQ(Shown("currRedNum"), "0.5元");
    EXPECT_EQ(Shown("haveOpenCashTips"), "再赚0.50元即可以提现");
    Press("haveOpenClose");
    Pass();
    EXPECT_FALSE(Shows("waitOpen")) << "a new player waits 15 s";
    drive().Wait(15);
    Pass();
    Press("waitOpenClickButton");
    Press("haveOpenGetCashBtn");

    Press("getCashChoseGetBtn");
    EXPECT_EQ(Toast(), "请先选择提现金额");
    Press("choice[1]");
    Press("getCashChoseGetBtn");
    EXPECT_EQ(Toast(), "余额不足");
    Press("choice[0]");
    Press("getCashChoseGetBtn");
    Fill("nameInput", "张三");
    Fill("acountInput", "payee@example.com");
    Fill("phoneInput", "1380000000");
    Press("subInfoBtn");
    EXPECT_EQ(Toast(), "请输入正确的手机号");
    // Typing adds to what the field holds: the ten digits refused above plus this one make the
    // eleven that are accepted.
    Fill("phoneInput", "1");

    // The first request is lost, so the balance must still be 1 afterwards, and the same button
    // must be able to send the form again.
    sandbox().Fail("cash/trigger/v2", sandbox::Repeat::Once);
    Press("subInfoBtn");
    EXPECT_EQ(RedEnvelopeManager::GetPlayerMoney(), 1);
    Press("subInfoBtn");
    EXPECT_EQ(Shown("acountText"), "payee@example.com（已绑定）");
    Press("SubInfo/infoClose");
    EXPECT_EQ(Shown("getCashBalanceText"), "当前余额\n0");
    Press("cashRecordBtn");
    EXPECT_THAT(Shown("recordDate"), HasSubstr("2023/11/15 10:00"));
    Press("cashRecord/infoClose");
    Press("getCashChoseCloseBtn");

    EXPECT_EQ(Shown("cashNum"), "0元");
    EXPECT_EQ(engine::Json::Parse(sandbox().account())["sumCash"].AsDouble(), 0);
    EXPECT_FALSE(RedEnvelopeManager::Instance()->isShowingRedEnvelope());
    // logged() yields a count, so a sum of 0 proves that neither account, name nor phone number
    // reached the log.
    EXPECT_EQ(logged("payee@") + logged("张三") + logged("1380000000"), 0);
}

TEST_F(StrategyATest, ADeclinedPacketKeepsWaitingAndThreeDeclinesTellTheHost) {
    host->config->isForceOpenRed = false;
    LogIn(R"({"hasRedPacket": true})");
    Pass();
    EXPECT_TRUE(Shows("haveOne"));
    for (int decline = 0; decline < 3; ++decline) {
        // Checked at the start of each round. If the second press below counted too, two rounds
        // would make four declines and this would fail in the third.
        EXPECT_EQ(host->closeEvents, 0);
        Press("getAD");
        drive().Until(Path("waitOpenClose"));
        drive().Tap(Path("waitOpenClose"));
        Press("waitOpenClose");  // an impatient second press counts for nothing
    }
    EXPECT_EQ(host->closeEvents, 1);
    EXPECT_EQ(RedEnvelopeManager::RedPacketCloseCount(), 0);
    EXPECT_THAT(sandbox().requests("look/ad/v2"), testing::IsEmpty());
}

TEST_F(StrategyATest, TheChooserKeepsItsMaskWhenAnEnvelopeOverItIsDeclined) {
    LogIn();
    Press("getCash");
    // Lays an envelope over the open chooser. Both use the same mask, which may go only when the
    // chooser closes as well.
    RedEnvelopeManager::Instance()->CheckRedPacket({}, {});
    Press("waitOpenClose");
    EXPECT_TRUE(Shows("mask"));
    Press("getCashChoseCloseBtn");
    EXPECT_FALSE(Shows("mask"));
}

TEST_F(StrategyATest, ALostCashReplyIsAskedForAgainWithoutAnotherAdvert) {
    host->config->showGetEffect = true;
    LogIn(R"({"sumCash": 2})");
    Pass();
    sandbox().Fail("cash/v2", sandbox::Repeat::Once);
    Press("waitOpenClickButton");
    // The first press spent the advert but lost the reply; this one must repeat just the request.
    Press("waitOpenClickButton");
    EXPECT_EQ(host->adverts, 1);
    EXPECT_EQ(RedEnvelopeManager::GetHaveReceivedPacketNum(), 1);

    Press("haveOpenClose");
    // With showGetEffect the shown money lags behind: still 2 on closing, 2.5 once the effect is
    // over.
    EXPECT_EQ(RedEnvelopeManager::GetPlayerMoney(), 2);
    drive().Wait(2);
    EXPECT_EQ(RedEnvelopeManager::GetPlayerMoney(), 2.5f);
}

TEST_F(StrategyATest, RepliesWithoutAnAmountOrADateChangeNothing) {
    LogIn(R"({"sumCash": 2})");
    sandbox().Reply("cash/v2", R"({"redMoney": "lots"})");
    sandbox().Reply("cash/record/v2", R"({"uuid": "u", "createTime": "soon"})");
    RedEnvelopeManager::Instance()->RequestCashRecord();
    Pass();
    Press("waitOpenClickButton");
    Press("haveOpenGetCashBtn");
    EXPECT_EQ(Shown("cashNum"), "2元");
    EXPECT_FALSE(Shows("cashRecordBtn"));
}

TEST_F(StrategyATest, TheOverseasFormNeedsNoPhoneNumber) {
    host->config->isAbroad = true;
    LogIn(R"({"sumCash": 1.5})");
    for (const char* widget : {"getCash", "choice[0]", "getCashChoseGetBtn"}) Press(widget);
    Fill("nameInput", "Ann");
    Fill("acountInput", "ann@example.com");
    Press("subInfoBtn");
    // The form had no phone field filled in, yet the request carries a fixed number in its place.
    EXPECT_THAT(sandbox().requests("cash/trigger/v2").at(0).body,
                HasSubstr(R"("phoneNumber":"12345678910")"));
    EXPECT_EQ(Shown("cashNum"), "$0.5");
}

TEST_F(StrategyATest, TheLocalisationTableSkipsBadLinesAndKeepsTheRest) {
    LogIn();
    rt().native().device().locale = "ja_JP";
    auto& texts = *reward::Red1LanguageLocalizationManager::GetInstance();
    // Covers a CRLF ending, an empty line, a line with too few columns, a repeated key whose first
    // text wins, and a quoted cell containing a comma. Under ja_JP the text comes from the fourth
    // column.
    texts.LoadLocalization("a,en,zh,一\r\n\nshort,en\na,en,zh,二\nb,,,\"XXX, YYY *\"\n");
    EXPECT_EQ(texts.GetString("a"), "一");
    // Without arguments the asterisk becomes PayWallet and XXX and YYY stay; with two arguments
    // those are filled in and the asterisk stays.
    EXPECT_EQ(texts.GetString("b"), "XXX, YYY PayWallet");
    EXPECT_EQ(texts.GetString("b", "1", "2"), "1, 2 *");
    EXPECT_EQ(texts.GetString("short"), "String not found!");
    EXPECT_TRUE(logged("table: short") && logged("table: a"));
    // The outer quotes go, doubled inner quotes stay doubled, and the empty cell after the last
    // comma is dropped.
    EXPECT_THAT(texts.SplitCsvLine(R"(a,,"say ""hi""",)"), ElementsAre("a", "", R"(say ""hi"")"));
}

}  // namespace
