// The standing features and the account windows, and the entries that lead to them.

#include <httplib.h>

#include <set>

#include "ads/ad_manager.h"
#include "app/showcase/strategy_f_showcases.h"
#include "desktop/phone.h"
#include "desktop/toast.h"
#include "engine/ui/visible_nodes.h"
#include "reward/core/services/red_packet_model.h"
#include "reward/core/services/red_point.h"
#include "scenarios/strategy_f/strategy_f_test.h"
#include "support/withdrawal.h"

namespace support {
namespace {

using FeatureTest = StrategyFTest;

// The icons are kept away by different means: the config switches off the wheel and the bubble and
// names the piggy bank in forceCloseModel. The module list names dakaModule alone, which leaves
// out the sign-in, and dakaModule itself has an empty clockInPage.
TEST_F(FeatureTest, EntriesThatAreSwitchedOffOrHaveNoTableStayAway) {
    options.configPatch = R"({"redPacketConfig": {"red6_isOpenWheel": false, "red6_isOpenBubble": false,
                                                  "forceCloseModel": ["Red6PiggyBankIcon"]}})";
    Prepare();
    // The table is patched between Prepare and Launch, so the first log-in already meets it.
    sandbox().PatchTable("strategy_f",
                         R"({"pages": {"clockInPage": []}, "register": {"subModuleList": ["dakaModule"]}})");
    Launch();
    // An icon that is still expected is awaited first; otherwise the others might be missing only
    // because nothing has been set up yet.
    drive().Until("Red6TaskIcon");
    for (const char* icon :
         {"Red6WheelIcon", "Red6BubbleRed", "Red6PiggyBankIcon", "Red6DakaIcon", "Red6SignIcon"})
        EXPECT_FALSE(drive().IsVisible(icon)) << icon;
}

TEST_F(FeatureTest, PiggyBankIsEmptiedOnceADay) {
    Start(R"({"extraTicket": 900, "canGetExtraTicket": true})");
    drive().Until("Red6PiggyBankIcon/tipsText");
    EXPECT_EQ(drive().Text("Red6PiggyBankIcon/tipsText"), "900");
    Press("Red6PiggyBankIcon");
    EXPECT_EQ(drive().Text("Red6PiggyBankWindow/getTips"), "立即领取");
    Press("Red6PiggyBankWindow/getBtn");
    TakeReceipt();
    EXPECT_EQ(drive().Text("Red6PiggyBankIcon/tipsText"), "0");

    Press("Red6PiggyBankIcon");
    EXPECT_EQ(drive().Text("Red6PiggyBankWindow/getTips"), "明日可领");
    Press("Red6PiggyBankWindow/getBtn");
    EXPECT_EQ(Toast(), "请明日来领取!");
    // The second press is answered by the toast alone, so the one request is that of the first
    // claim.
    EXPECT_EQ(Sent("ad/divident"), 1u);
}

// Counts frames over two whole rounds after a second log-in. A rhythm started twice, or left over
// from the first log-in, could upset the share of shown frames or the number of changes.
TEST_F(FeatureTest, PiggyBankKeepsItsRhythmAfterASecondLogIn) {
    Start();
    LogInAgain();
    int shownFrames = 0, changes = 0;
    bool wasShown = drive().IsVisible("Red6PiggyBankIcon/tipsObj");
    // One round lasts 5.25 s, so 630 frames at 60 a second are 10.5 s, or two rounds. The amount
    // is shown for 7 s of that, which makes the 420 frames expected below.
    for (int frame = 0; frame < 630; ++frame, drive().Frame()) {
        const bool isShown = drive().Get("Red6PiggyBankIcon/tipsObj").activeSelf();
        shownFrames += isShown;
        // The exchange stores the new state and hands back the old one, so a change in either
        // direction adds one.
        changes += std::exchange(wasShown, isShown) != isShown;
    }
    // Two rounds of 1.75 s swinging and 3.5 s showing.
    EXPECT_NEAR(shownFrames, 420, 5);
    // Each round turns the amount on once and off once, wherever in the round the count began.
    EXPECT_EQ(changes, 4);
}

TEST_F(FeatureTest, CheckInRowsOutliveTheirTableAndTheFlightWaitsForTheWindow) {
    // With two days counted and id 1 already received, the three rows start in three different
    // states: finished, ready to claim, and in progress at 2/3.
    Start(R"({"cumulateClockInCount": 2, "receiveClockIdList": "[1]", "todayRedCount": 5})");
    Press("Red6DakaIcon");
    const auto row = [](int index, const char* field) {
        return fmt::format("Red6DakaWindow/itemLayout/rowTemplate[{}]/{}", index, field);
    };
    EXPECT_EQ(drive().Text("Red6DakaWindow/progress"), "今日已完成,请明日再来");
    EXPECT_TRUE(drive().IsVisible(row(0, "finishObj")));
    EXPECT_TRUE(drive().IsVisible(row(1, "canGetObj")));
    EXPECT_TRUE(drive().IsVisible(row(2, "ingObj")));
    EXPECT_EQ(drive().Text(row(2, "desc")), "打卡 满3天 可领");
    EXPECT_EQ(drive().Text(row(2, "progressValue")), "2/3");
    EXPECT_EQ(drive().Text(row(2, "cashNum")), "0.3元");

    // The new table keeps only id 2, so a list built from it has a single row. The open window
    // must still let its old second row be claimed after the log-in.
    sandbox().PatchTable(
        "strategy_f", R"({"pages": {"clockInPage": [{"id": 2, "needClockInNum": 0, "redTickets": 2000}]}})");
    drive().Wait(5);
    LogInAgain();
    Press(row(1, "getRewardBtn"));
    TakeReceipt();
    // The claim rebuilds the list from the new table, so id 2 moves from the second row to the
    // first. Its target of zero days is shown as it stands, 2/0.
    EXPECT_EQ(drive().Text(row(0, "progressValue")), "2/0");
    EXPECT_TRUE(drive().IsVisible(row(0, "finishObj")));
    // The 2000 tickets are worth 0.2 yuan, at 10000 to the yuan. The bar stays at zero while the
    // window is open and rises only after it is closed.
    EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), "0.000元");
    Press("Red6DakaWindow/closeBtn");
    drive().Wait(5);
    EXPECT_EQ(drive().Text("Red2CashTopPlane/moneyText"), "0.200元");
}

TEST_F(FeatureTest, SigningInTicksTheDayOnlyOnceItsPacketIsPaid) {
    // Counts the ticks on screen, so the sign-in window has to be open at each call. The images
    // are numbered from 0 for day 1.
    const auto ticks = [this] {
        int count = 0;
        for (int day = 0; day < 7; ++day)
            count += drive().IsVisible(fmt::format("Red6SignWindow/itemList/haveSignImg[{}]", day));
        return count;
    };
    Start(R"({"totalSignCount": 3})");
    Press("Red6SignIcon");
    Press("Red6SignWindow/signBtn");
    // Closing the offer declines the packet: the day stays unticked and the sign button can be
    // pressed again.
    Press(kOffer + "/closeBtn");
    Press("Red6SignIcon");
    EXPECT_EQ(ticks(), 3);

    Press("Red6SignWindow/signBtn");
    OpenOffer();
    TakeReceipt();
    Press("Red6SignIcon");
    EXPECT_EQ(ticks(), 4);
    EXPECT_EQ(drive().Text("Red6SignWindow/signBtnText"), "已签到");
    Press("Red6SignWindow/signBtn");
    // Once the day is signed, the button must not bring up another offer.
    EXPECT_FALSE(IsOpen(kOffer));
}

TEST_F(FeatureTest, CashTaskOfNoPacketsIsComplete) {
    Start(R"({"increaseCashNeedPass": 0})");
    Press("Red6CashTaskIcon");
    // Dividing by the target of zero would give NaN or infinity, and neither equals 0, so this
    // also shows that the bar avoids the division. The button still offers the claim.
    EXPECT_EQ(drive().Get("Red6CashTaskWindow/progressImg").Get<engine::Image>()->fillAmount, 0);
    EXPECT_EQ(drive().Text("Red6CashTaskWindow/getBtnDesc"), "点击领取");
}

TEST_F(FeatureTest, PassRewardWindowTakesTheBannerWithIt) {
    Start();
    Press("Red6GamePassRewardIcon");
    drive().Wait(0.5);
    EXPECT_TRUE(drive().IsVisible("BannerPlaceholder"));
    Press("Red6GamePassRewardWindow/DelayCloseBtn");
    EXPECT_FALSE(drive().IsVisible("BannerPlaceholder"));
}

TEST_F(FeatureTest, TaskWindowComesBackOnlyWhenItsPacketIsDeclined) {
    // Reads the client's own count behind the task red point, which must stay at 1 until the
    // packet is really opened.
    const auto waiting = [] {
        return reward::Red2RedPoint::GetRedPointTypeNum(reward::Red2RedPointType::AllTask);
    };
    Start(R"({"totalRedCount": 1})");
    Press("Red6TaskIcon");
    EXPECT_EQ(drive().Text("Red4SmallTaskWindow/task1List/rewardText"), "红包奖励");
    Press("Red4SmallTaskWindow/task1List/getRewardBtn");
    EXPECT_FALSE(IsOpen("Red4SmallTaskWindow"));
    Press(kOffer + "/closeBtn");

    // The press succeeds without going through the icon again, which shows that declining the
    // offer brought the window back.
    Press("Red4SmallTaskWindow/task1List/getRewardBtn");
    EXPECT_EQ(waiting(), 1);
    OpenOffer();
    TakeReceipt();
    EXPECT_FALSE(IsOpen("Red4SmallTaskWindow"));
    EXPECT_EQ(waiting(), 0);
}

// The task is paid at once, without an offer, and the reward window can then double it. Amounts
// are taken from the server's balance, so the test does not depend on how much the server chooses
// to pay.
TEST_F(FeatureTest, TaskOfStrategyDPaysDirectlyAndCanBeDoubled) {
    options.sample = "D";
    Prepare();
    sandbox().PatchAccount(R"({"todayPassCount": 3})");
    Launch();
    drive().Until("RedPaceketExample/gamePassBtn");
    // The window is opened by a direct call and not through an icon.
    reward::RedPacketGlobalConfig::OpenTaskWindow();
    Press("Red4SmallTaskWindow/task2Btn");
    EXPECT_EQ(drive().Text("Red4SmallTaskWindow/task2List/fuliRewardNum"), "10点");
    const int64_t before = sandbox().balance();
    Press("Red4SmallTaskWindow/task2List/getRewardBtn");
    const int64_t paid = sandbox().balance() - before;
    // The balance is held in units of 1/10000 yuan, so a payment of 2500 reads +0.25元.
    const std::string yuan = fmt::format("+{:.2f}元", paid / 10000.0);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(drive().Text("Red4SmallGetRewardWindow/redRewardNum"), yuan);
    EXPECT_FALSE(drive().IsVisible("Red4SmallGetRewardWindow/closeBtn"));

    // Both presses fall while the first claim is unanswered. After the fault is cleared, the count
    // must still be 1.
    sandbox().Stall("double/reward");
    Press("Red4SmallGetRewardWindow/getBtn");
    Press("Red4SmallGetRewardWindow/getBtn");
    sandbox().ClearFaults();
    drive().Wait(0.5);
    EXPECT_EQ(Sent("double/reward"), 1u) << "a second video while the first is unanswered would go unpaid";
    drive().Until("Red4SmallGetRewardWindow/closeBtn");
    Press("Red4SmallGetRewardWindow/getBtn");
    EXPECT_EQ(drive().Text("Red2GetADRewardWindow/desc"), "获得翻倍奖励 " + yuan);
    EXPECT_FALSE(IsOpen("Red4SmallGetRewardWindow"));
    // The balance grows by the amount exactly twice, once for the task and once for the doubling,
    // so the stalled claim added nothing.
    EXPECT_EQ(sandbox().balance(), before + 2 * paid);
    // The client keeps yuan as a floating-point number; rounding to whole units removes the error
    // before the comparison.
    EXPECT_EQ(std::llround(reward::account().currentMoney * 10000), sandbox().balance());
}

class AccountWindowsTest : public StrategyFTest {
protected:
    void OpenPlayerInfo(const std::string& account) {
        Start(account);
        OpenWithdrawal(drive());
        Press("Red2WithdrawWindow/playerInfoBtn");
    }
    void OpenCancellation() {
        // The account is already bound to an openId because the head icon opens no profile for a
        // guest, and the cancellation button is inside the profile.
        OpenPlayerInfo(R"({"openId": "bound", "currentTicket": 700})");
        Press("Red3PlayerInfoWindow/headIconBtn");
        Press("Red3PlayerHeadInfoWindow/logoutBtn");
    }
    // The space between the card of links and the rows that it shows, below and above them.
    std::pair<float, float> CardMargins() {
        const engine::Node& first = drive().Get("Red3PlayerInfoWindow/xieyiBtn");
        // The card is two levels above the button in the tree.
        const engine::Rect card = first.parent()->parent()->ScreenRect();
        engine::Rect rows = first.ScreenRect();
        for (const char* row : {"zhenceBtn", "aboutUsBtn", "loginBtn"}) {
            const engine::Node& node = drive().Get(std::string("Red3PlayerInfoWindow/") + row);
            // Hidden rows are left out, or their old places would stretch the area and conceal an
            // empty band.
            if (!node.activeInHierarchy()) continue;
            rows = {glm::min(rows.min, node.ScreenRect().min), glm::max(rows.max, node.ScreenRect().max)};
        }
        // A card from 100 to 500 with rows from 120 to 480 gives 20 and 20.
        return {rows.min.y - card.min.y, card.max.y - rows.max.y};
    }
};

TEST_F(AccountWindowsTest, GuestBindsWeChatBeforeTheProfileOpens) {
    options.configPatch = R"({"redPacketConfig": {"isCanLogout": false}})";
    OpenPlayerInfo("{}");
    EXPECT_EQ(drive().Text("Red3PlayerInfoWindow/playerIdText"), OnServer("id").ToText());
    EXPECT_FALSE(drive().IsVisible("Red3PlayerInfoWindow/aboutUsBtn"));
    // Equal margins show that the card has closed up around the rows still visible.
    const auto [below, above] = CardMargins();
    EXPECT_NEAR(below, above, 1) << "the hidden row leaves a band";
    Press("Red3PlayerInfoWindow/headIconBtn");
    EXPECT_FALSE(IsOpen("Red3PlayerHeadInfoWindow"));

    Press("Red3PlayerInfoWindow/loginBtn");
    LogInWithWeChat(drive());
    EXPECT_FALSE(drive().IsVisible("Red3PlayerInfoWindow/loginBtn"));
    // Binding hides the log-in row too. The margins must stay as they were, so the card has to
    // shrink by the height of that row.
    const auto [belowOnceBound, aboveOnceBound] = CardMargins();
    EXPECT_NEAR(belowOnceBound, below, 1) << "the card does not close up";
    EXPECT_NEAR(aboveOnceBound, above, 1);
    Press("Red3PlayerInfoWindow/headIconBtn");
    EXPECT_EQ(drive().Text("Red3PlayerHeadInfoWindow/playerName"), "沙盒玩家");
    EXPECT_FALSE(drive().IsVisible("Red3PlayerHeadInfoWindow/logoutBtn"));
}

TEST_F(AccountWindowsTest, LinksOpenTheSandboxsPagesInTheBrowserOrSaySoWhenThereIsNone) {
    OpenCancellation();
    std::vector<std::string> opened;
    bool hasBrowser = true;
    // Takes the place of the browser: it records each address and returns hasBrowser, which is
    // captured by reference so that the last step can make the same hook fail.
    desktop::Phone::Instance().openBrowser = [&](const std::string& url) {
        opened.push_back(url);
        return hasBrowser;
    };
    Press("Red3LogoutWindow/xieyiBtn");
    Press("Red3LogoutWindow/cancelBtn");
    Press("Red3PlayerHeadInfoWindow/closeBtn");
    Press("Red3PlayerInfoWindow/xieyiBtn");
    Press("Red3PlayerInfoWindow/zhenceBtn");
    EXPECT_EQ(desktop::Toast::ShownText(), "");

    // The three presses on links are made in the order of the headings compared below:
    // cancellation agreement, user agreement, privacy policy.
    ASSERT_THAT(opened, testing::SizeIs(3));
    for (size_t i = 0; i < opened.size(); ++i) {
        // The search starts after the colon and two slashes of the scheme, so it finds the slash
        // where the path begins. The part before it goes to the client and the rest to Get, which
        // fetches the page over HTTP.
        const size_t path = opened[i].find('/', opened[i].find("://") + 3);
        const auto page = httplib::Client(opened[i].substr(0, path)).Get(opened[i].substr(path));
        ASSERT_TRUE(page) << opened[i];
        EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
        EXPECT_THAT(page->body, testing::HasSubstr(std::array{"<h1>用户账号注销协议</h1>",
                                                              "<h1>用户协议</h1>", "<h1>隐私政策</h1>"}[i]));
    }

    hasBrowser = false;
    Press("Red3PlayerInfoWindow/xieyiBtn");
    EXPECT_EQ(desktop::Toast::ShownText(), "无法打开网页");
}

TEST_F(AccountWindowsTest, CancellationNeedsConsentAndSurvivesARefusalOrAFailure) {
    OpenCancellation();
    Press("Red3LogoutWindow/confirmBtn");
    EXPECT_EQ(Toast(), "请先同意注销协议");
    EXPECT_EQ(Sent("log/out"), 0u);

    Press("Red3LogoutWindow/agreeToggle");
    // The first pair sets the type for both: a pointer to a Sandbox method and the toast it should
    // lead to. Each fault applies once and is set just before the press that is to meet it.
    for (const auto& [fault, toast] :
         {std::pair{&sandbox::Sandbox::Fail, "网络连接失败!"}, {&sandbox::Sandbox::Refuse, "注销失败"}}) {
        drive().Wait(4);
        (sandbox().*fault)("log/out", sandbox::Repeat::Once);
        Press("Red3LogoutWindow/confirmBtn");
        EXPECT_EQ(Toast(), toast);
    }
    // Neither a failed request nor a refused one may quit the game or drop the player's token.
    EXPECT_FALSE(rt().quitRequested());
    EXPECT_NE(reward::CGBase::PLAYER_TOKEN(), "");

    sandbox().Stall("log/out");
    Press("Red3LogoutWindow/confirmBtn");
    Press("Red3LogoutWindow/confirmBtn");
    sandbox().ClearFaults();
    drive().Wait(1);
    // The failed and the refused request make two, and the two presses during the stall add only
    // one more. The press without consent sent nothing.
    EXPECT_EQ(Sent("log/out"), 3u);
}

TEST_F(AccountWindowsTest, ConfirmedCancellationForgetsThePlayerEvenAfterItsWindowHasGone) {
    OpenCancellation();
    Press("Red3LogoutWindow/agreeToggle");
    // An arbitrary key, whose absence later shows that the stored preferences were cleared and not
    // just the player's own fields.
    rt().prefs().SetInt("anything", 1);
    // The centre is read while the button still exists. Press and release then go straight to the
    // input with no wait before Destroy, so the answer arrives when the window has gone.
    const engine::Vec2 confirm = drive().Get("Red3LogoutWindow/confirmBtn").ScreenRect().center();
    rt().input().Press(confirm);
    rt().input().Release(confirm);
    drive().Get("Red3LogoutWindow").Destroy();
    drive().Wait(1);
    EXPECT_TRUE(rt().quitRequested());

    // Preparing again comes before the checks, so they read what a new start finds and not what
    // was left in memory.
    Prepare();
    EXPECT_FALSE(rt().prefs().HasKey("anything"));
    EXPECT_EQ(reward::CGBase::UserId(), 0);
    EXPECT_EQ(reward::CGBase::PLAYER_TOKEN(), "");
    Launch();
    drive().Until("Red2CashTopPlane");
    // The cancelled account held 700 tickets, so zero means that the new launch did not return to
    // it.
    EXPECT_EQ(reward::account().currentTicket, 0);
}

using engine::Node;
using engine::Rect;

class EntriesLayout : public StrategyFTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    // The pointers lead into the live node tree, so the list is built anew for each look and not
    // kept while frames run.
    struct Piece {
        const Node* node;
        const Node* entry;  // null for the game's own
        Rect bounds;
    };

    // What an entry draws, and what the game and the banner need to have seen and pressed.
    std::vector<Piece> Pieces() {
        const Node* board = drive().Find("GamePanel/center");
        const Node* banner = drive().Find("BannerPlaceholder");
        std::vector<Piece> pieces;
        for (const engine::DrawState& state : engine::VisibleNodes(engine::Purpose::Pointing)) {
            const Node& node = *state.node;
            if (node.Path().starts_with("SandboxMark")) continue;  // lies above everything
            Rect local = state.rect;
            const auto* text = node.Get<engine::Text>();
            if (text) {
                // A text node's box can be larger than its words, so it is cut down to the words
                // at their alignment. In a box 200 wide, words 80 wide with alignment 0.5 start 60
                // in and end at 140.
                local.min += (local.size() - text->preferredSize()) * text->style.align;
                local.max = local.min + text->preferredSize();
            }
            const auto* entry = node.GetInParents<reward::RedPacketModel>();
            const bool isBanner = banner && node.IsWithin(*banner) && node.Get<engine::Image>();
            // Images of the game that cannot be touched are left out, since an entry may lie over
            // plain decoration. An entry's images all count. Bounds are taken after the transform
            // to the screen, so a swinging icon is measured as it is turned.
            if (node.touchable || text || &node == board || isBanner || (entry && node.Get<engine::Image>()))
                pieces.push_back({&node, entry ? &entry->node() : nullptr, state.toScreen.Bounds(local)});
        }
        return pieces;
    }

    // Long enough for the piggy bank to swing and to show its amount, and for the bubbles to float.
    void ExpectEntriesClear() {
        app::ShowEveryEntryOfF();
        drive().Wait(1);
        std::set<std::string> faults, entries;
        // Twenty looks 0.3 s apart span 6 s, more than the 5.25 s round of the piggy bank. The
        // sets merge a fault that is seen in several looks.
        for (int look = 0; look < 20; ++look, drive().Wait(0.3)) {
            const std::vector<Piece> pieces = Pieces();
            for (const Piece& mine : pieces) {
                if (!mine.entry) continue;
                entries.insert(mine.entry->name);
                for (const Piece& other : pieces) {
                    // Only pieces outside the entries are compared here. One entry lying over
                    // another is noticed by the next check, when it takes the press at the centre
                    // of a touchable node.
                    if (!other.entry && mine.bounds.Overlaps(other.bounds))
                        faults.insert(mine.node->Path() + " covers " + other.node->Path());
                }
                if (mine.node->touchable && !rt().input().HitTest(mine.bounds.center())->IsWithin(*mine.node))
                    faults.insert(mine.node->Path() + " cannot be pressed");
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
        // Without this count, a screen on which some entries never appeared would pass as free of
        // faults.
        EXPECT_THAT(entries, testing::SizeIs(11));
    }
};

TEST_P(EntriesLayout, NoEntryCoversTheBoardAButtonATextOrTheBanner) {
    options.runtime.screenSize = GetParam();
    Start(
        R"({"extraTicket": 123456, "cumulateClockInCount": 1, "totalRedCount": 5, "hadPassForIncreaseCash": 10})");
    // The banner has to be up before the first look, or nothing would be compared with it. The
    // six-digit amount given to the piggy bank makes its label wide.
    drive().Until("BannerPlaceholder");
    ExpectEntriesClear();
    // The same check is repeated in play, where the board and the game's other buttons and texts
    // take part.
    Play();
    ExpectEntriesClear();
}

INSTANTIATE_TEST_SUITE_P(StrategyF, EntriesLayout,
                         testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1080, 2340),
                                         glm::ivec2(1536, 2048)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace support
