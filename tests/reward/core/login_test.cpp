/*
 * Follows a player from registration through loading the tables to the windows and panels that
 * depend on them. Start launches with a given strategy, NewRun begins another run, and the sandbox
 * plays the server, including refusals, outages and damaged replies. Tests then compare the
 * account, the events the game heard and the requests sent. Waits matter, since a failed login is
 * retried each second and missing tables are asked for again only after five.
 */
#include "core_test.h"
#include "desktop/phone.h"
#include "reward/core/window_hooks.h"

namespace reward {
namespace {

using namespace testing;
using RewardLoginTest = RewardCoreTest;

// The table request is counted in several tests to show when the tables are fetched and when they
// are not.
constexpr const char* kTablesF = "/f/init/simple_modules";

TEST_F(RewardLoginTest, PlayerRegistersGetsTablesAndIsTheSameAfterARelaunch) {
    Start();
    ASSERT_TRUE(controller().isLoginSuccess);
    const int64_t id = account().id;
    EXPECT_NE(id, 0);
    EXPECT_THAT(game->heard, ElementsAre("account"));
    EXPECT_EQ(sent(kTablesF), 1u);
    EXPECT_EQ(lastBody(kTablesF)["userID"].AsInt(), id);
    EXPECT_EQ(tables().GetCashPage().at(0).cashAmount, 0.3);
    EXPECT_THAT(TakeOpened(), IsEmpty()) << "a newcomer gets no automatic window";

    ASSERT_NE(account().token, "");
    EXPECT_EQ(CGBase::PLAYER_TOKEN(), account().token);
    // The token must be usable by requests but appear neither under this preference key nor in the
    // log.
    EXPECT_FALSE(rt().prefs().HasKey("PlayerToken"));
    EXPECT_EQ(logged(account().token), 0);

    // The change is made on the server's side, so the next run sees it only by logging in again
    // with the stored id.
    sandbox().PatchAccount(R"({"currentTicket": 1234, "canGetExtraTicket": true})");
    NewRun();
    Start();
    EXPECT_EQ(lastBody("/register")["userID"].AsInt(), id);
    EXPECT_EQ(account().id, id);
    // 1234 tickets are worth 0.1234 at ten thousand to one, and three decimals are kept.
    EXPECT_EQ(account().GetCurrentMoney(), "0.123");
    EXPECT_THAT(TakeOpened(), ElementsAre("Red6PiggyBankWindow"));
}

TEST_F(RewardLoginTest, NothingIsSentWithRewardsOffOrWithoutAnAddress) {
    for (const bool hasAddress : {true, false}) {
        NewRun();
        // The first round has an address but rewards switched off, the second has rewards on but
        // no address. Either is enough to stop requests.
        game->config->isOpenRedEnvelope = !hasAddress;
        if (!hasAddress) game->config->redPacketServerUrl.clear();
        Start();
        bool failed = false;
        controller().SendGamePass(1, 1, [&] { failed = true; });
        // The six tiers are readable although nothing was fetched, so callers need no login before
        // reading the tables.
        EXPECT_EQ(tables().cashPage.size(), 6u);
        Settle();
        EXPECT_FALSE(RedPacketGlobalConfig::isOpenSDK());
        EXPECT_TRUE(failed);
        EXPECT_EQ(sent(""), 0u);
    }
    EXPECT_TRUE(controller().NeedWeChatLogin());
    // With no server to ask, the code ends in a "no account" event, after which the player is no
    // longer asked to log in.
    controller().LoginCallback("code");
    EXPECT_THAT(game->heard, ElementsAre("no account"));
    EXPECT_FALSE(controller().NeedWeChatLogin());
}

TEST_F(RewardLoginTest, RefusedOrHeldRegistrationLeavesThePlayerLoggedOut) {
    // Each reply is paired with the windows it should open. The userEntity value is JSON inside a
    // JSON string, hence the escaped quotes. The ban must stay last, because the checks after the
    // loop read the params of the last window.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"({"userType": "F", "userEntity": "{\"id\": 5}", "adTips": "wait"})", {"Red2TipsWindow"}},
        {R"({"userType": "F", "userEntity": "{\"certificationTips\": \"no\"}"})",
         {"CertificationTipsWindow"}},
        {R"({"userType": "F"})", {}},
        {R"({"userType": "F", "userEntity": "{\"token\": \"hush\", \"id\": [}"})", {}},
        {R"({"userType": "F", "userEntity": "{\"token\": \"hush\", \"nickName\": \"TIPS\"}"})", {}},
        {R"({"userType": "F", "userEntity": "{\"id\": 5}", "failTips": "banned"})", {"Red2TipsWindow"}},
    };
    for (const auto& [reply, windows] : cases) {
        NewRun();
        Answer("/register", reply);
        Start();
        // Reading the tables before the login has settled must be harmless and give an empty page.
        EXPECT_TRUE(tables().clockInPage.empty());
        Settle();
        EXPECT_FALSE(controller().isLoginSuccess || hasAccount()) << reply;
        EXPECT_EQ(CGBase::UserId(), 0) << reply;
        EXPECT_EQ(TakeOpened(), windows) << reply;
    }
    // Two of the replies carry this token without leading to a login, and it must stay out of the
    // log even then.
    EXPECT_EQ(logged("hush"), 0);
    ASSERT_EQ(lastParams().desc, "banned");
    // Closing the ban notice quits the game.
    lastParams().closeAction();
    EXPECT_TRUE(rt().quitRequested());
}

TEST_F(RewardLoginTest, OutageIsRetriedOnceASecondHoweverManyRequestsWait) {
    sandbox().Fail("");
    Start();
    for (int i = 0; i < 3; ++i) CGMoneyRecord::Send();
    Settle();
    // One attempt comes from Start and one from each of the three requests.
    EXPECT_EQ(sent("/register"), 4u) << "each request tries to log in first";
    drive().Wait(3);
    // Three seconds add three attempts, from 4 to 7. If each waiting request had its own timer,
    // the count would grow much faster.
    EXPECT_EQ(sent("/register"), 7u);
    sandbox().ClearFaults();
    drive().Wait(1.2);
    EXPECT_TRUE(controller().isInitModels);
}

TEST_F(RewardLoginTest, UnreadableRegisterReplyIsRetriedLikeAnOutage) {
    // The faults are an empty body, a damaged one and an entity that lacks its closing brace. They
    // spoil the first reply, and the retry gets a good one, so two registrations are expected.
    const std::function<void()> faults[] = {
        [this] { Answer("/register", ""); },
        [this] { sandbox().Garble("/register", sandbox::Repeat::Once); },
        [this] { Answer("/register", R"({"userType": "F", "userEntity": "{\"id\": 5"})"); },
    };
    for (const auto& fault : faults) {
        NewRun();
        fault();
        Start();
        EXPECT_FALSE(controller().isLoginSuccess);
        drive().Wait(1.2);
        EXPECT_TRUE(controller().isLoginSuccess);
        EXPECT_EQ(sent("/register"), 2u);
    }
}

TEST_F(RewardLoginTest, MissingTablesAreAskedForAtMostEveryFiveSeconds) {
    Answer(kTablesF, R"({"TIPS": "busy"})");
    sandbox().PatchAccount(R"({"currentTicket": 9000})");
    Start();
    drive().Wait(4.5);
    // Reading the tables 4.5 seconds after the failed fetch gives the eight rows at hand and sends
    // nothing, since the five seconds are not over.
    EXPECT_EQ(tables().newDrawPage.size(), 8u);
    Settle();
    EXPECT_EQ(sent(kTablesF), 1u);
    EXPECT_THAT(controller().canCashList, IsEmpty());
    drive().Wait(0.5);
    // The bare call is deliberate: reading the tables is what asks for them again once the pause
    // is over.
    tables();
    Settle();
    // Tiers that can be cashed are worked out only with the server's tables, though the 9000
    // tickets were there from the start.
    EXPECT_THAT(controller().canCashList, ElementsAre(0));
}

TEST_F(RewardLoginTest, ForcedLoginWaitsForAWeChatCode) {
    game->config->isForceWechatLogin = true;
    Start();
    int failures = 0, ignored = 0;
    desktop::Phone::Instance().settings.weChat = desktop::Answer::Refuse;
    controller().ForceWeChatLogin([&] { ++failures; });
    // This call comes while the first still waits for the phone, and its action is dropped.
    controller().ForceWeChatLogin([&] { ++ignored; });
    drive().Wait(2);
    for (const char* refusal : {"用户取消授权", ""}) controller().LoginCallback(refusal);
    // The phone's refusal counts once and the two refused callbacks once each. The first action
    // therefore stays in place after a failure.
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(ignored, 0);
    EXPECT_EQ(lastParams().desc, "微信绑定失败");
    EXPECT_EQ(sent(""), 0u);

    sandbox().Fail("/register", sandbox::Repeat::Once);
    controller().LoginCallback("secret-code");
    // The wait is longer than the usual one-second retry. A failure count of 4 shows that a login
    // by code reports its failure and is not repeated.
    drive().Wait(2);
    EXPECT_EQ(failures, 4);
    EXPECT_THAT(game->heard, ElementsAre("wechat failed")) << "and no retry";

    // This route finds the object and the method by their names as text, so renaming either would
    // break it without a compile error.
    rt().scene().SendMessage("GlobalRedPacketManager", "LoginCallback", "secret-code");
    Settle();
    EXPECT_EQ(lastBody("/register")["code"].AsString(), "secret-code");
    EXPECT_TRUE(account().isBindWX());
    EXPECT_EQ(logged("secret-code"), 0);
}

TEST_F(RewardLoginTest, AppleTokenRegistersAndIsNotLogged) {
    desktop::Phone::Instance().settings.apple = desktop::Answer::Succeed;
    game->config->isForceWechatLogin = true;
    Start();
    controller().ForceAppleLogin();
    drive().Wait(2);
    EXPECT_TRUE(account().isBindAppleId());
    EXPECT_EQ(lastBody("/register")["loginType"].AsInt(), 1);
    // The code sent to the server is read back from the request, so the check holds whatever token
    // the phone supplied.
    EXPECT_EQ(logged(lastBody("/register")["code"].AsString()), 0);
}

TEST_F(RewardLoginTest, BindingWeChatLogsInAgainAndLoadsTheHeadPicture) {
    Start();
    const int64_t id = account().id;
    // Waiting past the five-second pause lets the second login fetch the tables again, which makes
    // two requests in all.
    drive().Wait(6);
    controller().LoginCallback("code");
    Settle();
    EXPECT_EQ(account().id, id);
    EXPECT_TRUE(account().isBindWX());
    EXPECT_THAT(game->heard, ElementsAre("account", "relogin", "account"));
    EXPECT_EQ(sent(kTablesF), 2u);
    EXPECT_TRUE(controller().playerHeadIcon);
    EXPECT_THAT(TakeOpened(), IsEmpty());
}

TEST_F(RewardLoginTest, HeadPictureIsNeverReadFromAFile) {
    Start();
    account().bindIcon = "file://" + (rt().assetsDir() / "Sandbox/head.png").string();
    // An optional tells a callback that ran with an empty result from one that never ran. Both
    // callbacks must run, or their callers would be left waiting.
    std::optional<std::string> bytes;
    controller().GetHeadStringByUrl(account().bindIcon, [&](const std::string& text) { bytes = text; });
    std::optional<Sprite> picture;
    controller().RefreshHeadIcon([&](const Sprite& sprite) { picture = sprite; });
    Settle();
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(picture, Sprite());
}

TEST_F(RewardLoginTest, NoticesOpenBesideASuccessfulLogin) {
    game->config->isOpenCertification = true;
    // Three things meet here: the indulgeState flag opens the first window, identity 0 with
    // certification switched on opens the second, and the pass is then stopped by the third
    // without being sent.
    Answer("/register", R"({"userType": "E", "indulgeState": true, "userEntity": "{\"identity\": 0}"})");
    Start("E");
    EXPECT_TRUE(controller().isLoginSuccess);
    controller().SendGamePass(1, 1);
    EXPECT_THAT(TakeOpened(),
                ElementsAre("RedPacketFangChenMiWindow", "CertificationWindow", "RedPacketFangChenMiWindow"));
    Settle();
    EXPECT_EQ(sent("gamepass"), 0u);

    NewRun();
    Answer("/register", R"({"userType": "E", "userEntity": "{}"})");
    Start("E");
    EXPECT_THAT(TakeOpened(), IsEmpty()) << "an unknown identity asks for nothing";
}

TEST_F(RewardLoginTest, EntryAskedForBeforeLoginOpensOnceTheTablesAreIn) {
    controller().Show();
    // Login succeeds but the tables hang, so the entry asked for earlier has to be remembered
    // until they arrive.
    sandbox().Stall("init/simple/models");
    Start("B");
    EXPECT_THAT(TakeOpened(), IsEmpty());
    sandbox().ClearFaults();
    drive().Wait(1.5);
    EXPECT_THAT(TakeOpened(), ElementsAre("Red2GoalTipWindow", "Red2AutoWindow"));
    controller().Show();
    // The goal window belongs to the first opening only.
    EXPECT_THAT(TakeOpened(), ElementsAre("Red2AutoWindow"));
}

// Stands in for a strategy A panel and writes down the calls it gets in order. Init notes "blank"
// for a login without an id, so a panel set up too early would show in the string.
struct NotingPanel : EnvelopePanel {
    std::string calls;
    void Init(std::shared_ptr<RedPacketListener>, const GCLogin& login) override {
        calls += login.id != 0 ? "init " : "blank ";
    }
    void Show() override { calls += "show "; }
    void Hide() override { calls += "hide "; }
    void OpenRedPacket() override {}
    void CheckRedPacket(engine::Action, engine::Action) override {}
    void SetRedPos(Vec2) override {}
};

TEST_F(RewardLoginTest, StrategyADrivesItsPanelAndHoldsNoAccount) {
    auto& panel = Node::Create("panel").Add<NotingPanel>();
    Hooks().envelopePanel = panel;
    controller().Show();
    Start("A");
    controller().Hide();
    EXPECT_EQ(panel.calls, "show init hide ");

    CGBase::SetPlayerMoney(5);
    Answer("gamepass", R"({"redMoney": 1})");
    controller().SendGamePass(1, 1);
    Settle();
    EXPECT_FALSE(hasAccount());
    // The reply's redMoney must not be added: under this strategy the stored 5 stays as it was.
    EXPECT_EQ(CGBase::GetPlayerMoney(), 5);
}

TEST_F(RewardLoginTest, StoredIdWithoutAStrategyRegistersAsA) {
    // Only the id is stored, with no strategy beside it, and registration has to fall back to A.
    CGBase::SetUserId(42);
    Start();
    EXPECT_EQ(lastBody("/register")["userType"].AsString(), "A");
}

}  // namespace
}  // namespace reward
