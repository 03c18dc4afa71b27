/*
 * Lists showcases of the reward windows that several strategies share. Each entry has a name, a
 * sample letter and an action that prepares the account or the sandbox before it brings up the
 * window. The helpers at the top build entries that differ only in their parameters, while the
 * windows that need a longer story have functions of their own. Preparation comes before opening
 * throughout, so that a window finds its data in place.
 */
#include "app/showcase/common_showcases.h"

#include "app/showcase/steps.h"
#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"

namespace app {

namespace {

using namespace reward;

// The window's name is the part before the first dash: "Red2GetCashRewardWindow-gold" opens
// "Red2GetCashRewardWindow", and a name without a dash is used whole. The arguments are captured
// by value, so new parameters are made each time the action runs.
template <class Params, class... Args>
Showcase PopUp(const std::string& name, Args... args) {
    return {name, "B",
            [=](Driver&) { UI().OpenUI(name.substr(0, name.find('-')), std::make_shared<Params>(args...)); }};
}

Showcase CashReward(const std::string& state, double money, int bonusType, double welfare,
                    DoubleRewardType type) {
    // The state must be empty or begin with a dash, or PopUp would take it for part of the
    // window's name.
    Showcase showcase =
        PopUp<Red2GetCashRewardParams>("Red2GetCashRewardWindow" + state, money, bonusType, welfare, type);
    showcase.settleSeconds = 3.5;
    return showcase;
}

void GiveBalance() {
    account().SetCurrentMoney(6.28, true);
    account().SetCurrentTicket(62840, true);
    account().SetCurrentGold(15800, true);
    // Comes last, so that the list is refreshed with the new balances in place.
    controller().RefreshCanCashList();
}

// Opens the withdrawal window with a balance and selects a tier. The extra preparation runs after
// the balance is set, so it can override it, and before the window opens. Slot 2 presses
// "Red2WithdrawWindow/tier2/clickBtn".
Showcase Withdrawal(
    const std::string& state, std::string sample, int slot, Action prepare = [] {}) {
    return {"Red2WithdrawWindow" + state, std::move(sample), [=](Driver& driver) {
                GiveBalance();
                prepare();
                UI().OpenUI("Red2WithdrawWindow");
                PressInTurn(driver, {FormatText("Red2WithdrawWindow/tier{0}/clickBtn", slot)});
            }};
}

// Right after the first tier has been paid, as the player sees it.
void PayTheFirstTier(Driver& driver) {
    // Goes through the real steps instead of setting the result: log in with a bound account,
    // choose the tier, ask for the cash and confirm the tip.
    LogInWith(driver, R"({"currentTicket": 62840, "openId": "bound"})", 1);
    UI().OpenUI("Red2WithdrawWindow");
    PressInTurn(driver, {"Red2WithdrawWindow/tier0/clickBtn", "Red2WithdrawWindow/getCashBtn",
                         "Red2TipsWindow/confirmBtn"});
}

void UseUpFirstTiers() {
    account().openId = "bound";
    // Tiers 0 and 1 are refreshed with 0, which is why the showcase that uses this selects slot 2.
    for (int tierId : {0, 1}) account().RefreshCashListItem(tierId, 0);
}

void WinCashChance() {
    // The data must be set first, because the controller is then told to initialize from it.
    account().cashChanceData = CashChance{.surplusTime = 200, .count = 100};
    controller().InitCashChanceData();
}

// The longest of the tips.
void ShowCashTip(Driver&) {
    // Sends the tip as an event instead of opening a window. Both numbers in the text are filled
    // with 10.
    GlobalRedPacketManager::canCashTipsEvent->BroadCastEvent(FormatText(texts().CashDaKaTips02, 10, 10));
}

void ShowRecord(Driver& driver) {
    // All three entries get the time of the runtime's clock, so a manual clock keeps the picture
    // repeatable.
    const int64_t now = engine::Rt().clock().NowMillis();
    const std::string entries = FormatText(R"([{"param":0.3,"balance":1.2,"recordType":7,"createTime":{0}},
        {"param":2,"balance":3.2,"recordType":1,"createTime":{0}},
        {"param":800,"balance":15800,"recordType":-1,"createTime":{0}}])",
                                           now);
    // Needs the sandbox, which is null with real servers. The same entries fill both lists, and
    // the reply is set before the window opens so that a request made on opening can get it.
    driver.application().sandbox()->Reply("/record",
                                          FormatText(R"({"moneyRecord":{0},"dividentRecord":{0}})", entries));
    UI().OpenUI("Red2CashRecordWindow");
}

void ShowConversion(Driver&) {
    GiveBalance();
    UI().OpenUI("Red2ConvertGoldWindow");
}

}  // namespace

// The names must differ, so variants of one window carry a suffix after a dash. Where the letter
// is given, it picks the strategy whose version of the window is shown.
void AddCommonShowcases(Showcases& all) {
    all.insert(
        all.end(),
        {
            Withdrawal("", "", 0),
            Withdrawal("-used", "", 2, UseUpFirstTiers),
            {"Red2WithdrawWindow-paid", "F", PayTheFirstTier},
            Withdrawal("-chance", "B", 0, [] { account().surplusCashDrawTime = 200; }),
            Withdrawal("-cashChance", "B", 0, WinCashChance),
            Withdrawal("-clockIn", "B", 3),
            Withdrawal("-order", "C", 1),
            Withdrawal("-conditions", "D", 0),
            {"Red2CashTopPlane-tip", "C", ShowCashTip},
            {"Red2CashRecordWindow", "F", ShowRecord},
            {"Red2CashRecordWindow-money", "B", ShowRecord},
            {"Red2CashRecordWindow-empty", "F", Open("Red2CashRecordWindow")},
            {"Red2ConvertGoldWindow", "B", ShowConversion},
            CashReward("", 0.36, 0, 0, DoubleRewardType::GamePass),
            CashReward("-gold", 1200, kGoldBonusType, 0, DoubleRewardType::Sign),
            CashReward("-welfare", 0.36, 0, 25, DoubleRewardType::Sign),
            CashReward("-pass", 0, 0, 0, DoubleRewardType::GamePass),
            PopUp<Red2TipsWindowParameterBase>("Red2TipsWindow", "提现成功,已发放到微信账户", ""),
            PopUp<Red2TipsWindowParameterBase>("Red2FirstRewardWindow", "恭喜你获得提现机会，快去提现吧",
                                               "去提现"),
            {"Red2FirstRewardWindow-guide", "F",
             [](Driver&) {
                 // The balance is set first, so that the guide is shown to a player who has
                 // something to withdraw.
                 GiveBalance();
                 controller().ShowGuideCashTipsWindow();
             }},
            PopUp<Red2TipsWindowParameterBase>("CertificationTipsWindow", "未成年人无法参与本活动", "确定"),
            PopUp<Red2OtherRewardWindowParameterBase>("Red2OtherRewardWindow", "获得0.50元红包", "继续闯关"),
        });
    Showcase thanks =
        PopUp<Red2GetADRewardWindowParameter>("Red2GetADRewardWindow", 0, "获得翻倍奖励 +0.36元", "");
    // Changed before the entry is added, because push_back stores a copy.
    thanks.settleSeconds = 1;  // it closes by itself
    all.push_back(thanks);
}

}  // namespace app
