/*
 * Runs the withdrawal page: it fills the slots from the cash page, keeps one of them selected,
 * shows what that tier still asks for and sends the request. Loading gathers the slots and
 * subscribes to account events; after that RefreshPlane rebuilds the page from the account, while
 * the balance events repaint just their own text. The selection lives in lastChose, which points
 * at a slot and not at a tier, so it is checked again after the slots are refilled. isFirstOpen
 * asks the next refresh to pick a tier by itself, on opening and again after a withdrawal.
 */
#include "reward/windows_ab/common/withdraw/withdraw_window.h"

#include "framework/config/game_config_helper.h"
#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/core/services/red_packet_utils.h"
#include "reward/windows_ab/common/account/bind_wx_window.h"
#include "reward/windows_ab/common/account/cash_record_window.h"
#include "reward/windows_ab/common/account/convert_gold_window.h"
#include "reward/windows_ab/common/shared/progress.h"
#include "reward/windows_ab/common/shared/reward_text.h"
#include "reward/windows_ab/common/withdraw/withdraw_conditions.h"

namespace reward {
namespace {

constexpr double kSecondsPerMinute = 60;

// The share of a chance's period that has gone by.
float Elapsed(const CountData& countdown) {
    // exchangeCashTime is in minutes. A value of 10 gives a period of 600 seconds, and with 150
    // left the bar stands at 450 out of 600.
    const double periodSeconds = account().exchangeCashTime * kSecondsPerMinute;
    return Progress(periodSeconds - countdown.remainSeconds, periodSeconds);
}

// A player's first withdrawals are spared the advert.
bool IsAdvertDue() {
    // The count includes the withdrawal about to be made. With cashTriggerInv at 3, totals of 0
    // and 1 pass without an advert and a total of 2 is the first to need one. The sum is made in
    // 64 bits so that it can't overflow.
    return int64_t{account().totalCashCount} + 1 >= framework::GameConfigHelper::GetConfig()->cashTriggerInv;
}

}  // namespace

void Red2WithdrawWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    banner_.Begin();
    HideNativeAdvert();
    ShowBalancePanel();
    BindButtons();
    withdrawItems = ctrl().getCashList->GetAllInChildren<Red2WithdrawItem>(true);
    Subscribe();
}

void Red2WithdrawWindow::RefreshData() {
    // This has to come first: RefreshSubPlane hides both chance panels, and the two lines below
    // bring back those whose countdown is running, without waiting for its next tick.
    RefreshPlane();
    if (controller().cashChanceData.isStarted()) RefreshChancePlane();
    if (controller().cashLotteryData.isStarted()) RefreshLotteryPlane();
}

void Red2WithdrawWindow::CloseWindow() {
    controller().DataTracking("WithdrawWindowCloseBtnClick");
    Close();
}

void Red2WithdrawWindow::OnClose() {
    ctrl().RemoveAllListener();
    WindowBase::OnClose();
    banner_.End();
}

void Red2WithdrawWindow::ShowBalancePanel() {
    // Tickets take precedence over gold, and the plain balance is what remains, so exactly one
    // panel is active whatever the two flags are.
    const bool hasTickets = IsStrategy("F"), hasGold = RedPacketGlobalConfig::HaveGold();
    ctrl().TicketPlane->SetActive(hasTickets);
    ctrl().onlyMoneyObj->SetActive(!hasTickets && !hasGold);
    ctrl().MoneyAndGoldObj->SetActive(!hasTickets && hasGold);
    ctrl().convertTipsText->SetText(
        FormatText("{0}金币=1元", RedPacketGlobalConfig::options().moneyToGoldRate));
}

void Red2WithdrawWindow::BindButtons() {
    ctrl().backBtn->OnClick(*this, &Red2WithdrawWindow::CloseWindow);
    ctrl().getCashBtn->OnClick(*this, &Red2WithdrawWindow::OnGetCashBtnClick);
    ctrl().convertBtn->OnClick([] { UI().OpenUI<Red2ConvertGoldWindow>(); });
    ctrl().bindWXBtn->OnClick([] { UI().OpenUI<Red2BindWXWindow>(); });
    ctrl().playerInfoBtn->node().SetActive(settings()->isShowPlayerInfo);
    ctrl().playerInfoBtn->OnClick([] { UI().OpenUI("Red3PlayerInfoWindow"); });
    ctrl().cashRecordBtn->OnClick([] {
        controller().DataTracking("cashRecordClick");
        UI().OpenUI<Red2CashRecordWindow>();
    });
    ctrl().lotteryBtn->OnClick([] {
        controller().DataTracking("cashLotteryBtnClick");
        controller().haveExchangeCashState = 0;
        UI().OpenUI("Red2ChanceLotteryWindow",
                    std::make_shared<Red2ChanceLotteryParams>(Red2ChanceLotteryParams::kCashDraw));
    });
    ctrl().chanceBtn->OnClick([] {
        controller().DataTracking("cashChanceBtnClick");
        RedPacketGlobalConfig::OpenTipsWindow("抱歉，您的余额不足，多多做任务积攒现金吧~");
    });
}

void Red2WithdrawWindow::Subscribe() {
    const auto listen = [this](auto& event, auto method) {
        ctrl().AutoRelease(event->Subscribe(*this, method));
    };
    listen(GlobalRedPacketManager::playerHeadIconChange, &Red2WithdrawWindow::RefreshPlane);
    listen(RedPacketFEvent::CashNumChange, &Red2WithdrawWindow::RefreshPlane);
    // Binding WeChat logs in again, and may bring another account with other tiers.
    listen(GlobalRedPacketManager::LoginDataEvent, &Red2WithdrawWindow::RefreshPlane);
    listen(GCNewLogin::currMoneyChange, &Red2WithdrawWindow::RefreshMoney);
    listen(GCNewLogin::currGoldChange, &Red2WithdrawWindow::RefreshGold);
    listen(RedPacketFEvent::CurrTicketChange, &Red2WithdrawWindow::RefreshTicket);
    listen(GlobalRedPacketManager::countEvent, &Red2WithdrawWindow::RefreshCashChanceTime);
}

void Red2WithdrawWindow::RefreshPlane() {
    RefreshMoney();
    RefreshGold();
    RefreshTicket();
    RefreshHeadIcon();
    // The slots must hold their tiers before RefreshExplainPlane, which may choose among them and
    // reads the chosen row.
    RefreshCashList();
    RefreshSubPlane();
    RefreshExplainPlane();
}

void Red2WithdrawWindow::RefreshMoney() {
    const std::string balance = "<size=66>￥</size>" + account().GetCurrentMoney();
    ctrl().balanceText->SetText(balance);
    ctrl().moneyBalanceText->SetText(balance);
}

void Red2WithdrawWindow::RefreshGold() {
    ctrl().goldBalanceText->SetText(account().GetCurrentGold());
}

void Red2WithdrawWindow::RefreshTicket() {
    const double yuan = RedPacketUtils::ChangeTicketToMoney(account().currentTicket);
    ctrl().ticketBalanceText->SetText(account().GetShowCurrentTicket());
    ctrl().ticketMoneyText->SetText("约" + FixedNumber(yuan, 3) + "元");
}

void Red2WithdrawWindow::RefreshHeadIcon() {
    // The icon stays hidden until the callback runs. Without a picture it is shown with the sprite
    // it had before.
    ctrl().cashWXIcon->node().SetActive(false);
    ctrl().bindWXBtn->node().SetActive(!account().isBindWX());
    if (!account().isBindWX()) return;
    controller().RefreshHeadIcon({*this, [this](const Sprite& head) {
                                      if (head) ctrl().cashWXIcon->sprite = head;
                                      ctrl().cashWXIcon->node().SetActive(true);
                                  }});
}

void Red2WithdrawWindow::RefreshCashList() {
    const std::vector<NewCash1Template> page = tables().GetCashPage();
    auto slot = withdrawItems.begin();
    // Hidden tiers use up no slot, yet position still counts them: if position 1 is hidden, the
    // second slot gets position 2. That keeps item ids comparable with canCashList. Tiers beyond
    // the last slot are not shown.
    for (int position = 0; position < std::ssize(page) && slot != withdrawItems.end(); ++position) {
        if (!page[position].isShowInWithdrawWindow()) continue;
        Red2WithdrawItem& item = **slot++;
        item.node().SetActive(true);
        item.Init(position, WhileAlive(*this, &Red2WithdrawWindow::OnClickWithDrawItem));
    }
    for (; slot != withdrawItems.end(); ++slot) (*slot)->Clear();

    // A slot emptied above can't stay selected, since readers of lastChose dereference its row.
    // One that was refilled lost its highlight in Init and gets it back here.
    if (lastChose && !lastChose->newCash1Template) lastChose = nullptr;
    if (lastChose) lastChose->SetChoseState(true);
}

void Red2WithdrawWindow::RefreshSubPlane() {
    ctrl().chancePlane->SetActive(false);
    ctrl().lotteryPlane->SetActive(false);
    if (account().surplusCashDrawTime <= 0) return;
    // The countdown data is prepared before the panel appears.
    controller().InitCashLotteryData();
    ctrl().lotteryPlane->SetActive(true);
    CheckLotteryPlaneGuide();
}

void Red2WithdrawWindow::RefreshExplainPlane() {
    // The flag is cleared before choosing because the choice comes back here: ExecuteClickAction
    // leads to OnClickWithDrawItem, which calls this method again. Were it still set, the two
    // would call each other without end.
    if (std::exchange(isFirstOpen, false)) ChooseFirstTier();
    ctrl().GetCashHandClickEffect->SetActive(lastChose && lastChose->isShowGuide);
    if (!lastChose) return ctrl().ShowConditions({});

    const WithdrawConditions conditions = ConditionsOf({
        .row = *lastChose->newCash1Template,
        .position = lastChose->id,
        .amountText = lastChose->AmountDesc(),
        .weeklyWait = lastChose->IsShowTimeDown() ? lastChose->timeDownStr : "",
    });
    // Kept on the item for OnGetCashBtnClick, which refuses the request while this text isn't
    // empty.
    lastChose->cashTips = conditions.cashTips;
    ctrl().ShowConditions(conditions);
}

void Red2WithdrawWindow::RefreshCashChanceTime(const CountData& countdown) {
    if (countdown.countType == CountType::CashLottery) RefreshLotteryPlane();
    if (countdown.countType == CountType::CashChance) RefreshChancePlane();
}

void Red2WithdrawWindow::RefreshLotteryPlane() {
    const CountData& countdown = controller().cashLotteryData;
    ctrl().cashLotteryBtnDesc->SetText("抽取金额");
    ctrl().cashLotteryDesc->SetText("本次提现机会即将消失,剩余:" + countdown.countStr);
    ctrl().cashLotteryValue->fillAmount = Elapsed(countdown);
    // The tick that reaches zero still arrives here, and it is the one that hides the panel.
    ctrl().lotteryPlane->SetActive(countdown.remainSeconds > 0);
    if (countdown.remainSeconds <= 0) return LogInfo("提现机会消失");
    CheckLotteryPlaneGuide();
}

void Red2WithdrawWindow::RefreshChancePlane() {
    // The amount comes from the account and the time from the controller's countdown, so a
    // countdown without an amount paints nothing.
    const std::optional<CashChance>& chance = account().cashChanceData;
    if (!chance) return;
    const CountData& countdown = controller().cashChanceData;
    ctrl().cashChanceBtnDesc->SetText("提现");
    ctrl().cashChanceDesc->SetText("可提现" + YuanText(chance->count) + "，" + countdown.countStr + "后消失");
    ctrl().cashChanceValue->fillAmount = Elapsed(countdown);
    ctrl().chancePlane->SetActive(countdown.remainSeconds > 0);
    if (countdown.remainSeconds <= 0) LogInfo("提现金额归零");
}

void Red2WithdrawWindow::CheckLotteryPlaneGuide() {
    ctrl().lotteryPlaneGuideHand->SetActive(account().totalCashDrawCount != 1);
}

// The first tier that can be paid now, or else the first that has never been paid.
void Red2WithdrawWindow::ChooseFirstTier() {
    const auto chooseFirst = [this](auto wanted) {
        for (Red2WithdrawItem* item : withdrawItems) {
            // The search ends at the first match, whether or not that item answers the click.
            if (item->newCash1Template && wanted(*item)) return item->ExecuteClickAction();
        }
    };
    const std::vector<int>& payable = controller().canCashList;
    if (!payable.empty())
        chooseFirst([&](const Red2WithdrawItem& item) { return item.id == payable.front(); });
    // Still null when the payable tier has no slot or its slot has no handler; then the fallback
    // below gets its turn.
    if (lastChose) return;
    chooseFirst([](const Red2WithdrawItem& item) {
        return !account().checkCashIdList(item.newCash1Template->GetId());
    });
}

void Red2WithdrawWindow::OnClickWithDrawItem(Red2WithdrawItem& item) {
    // The old choice is released first, so tapping the selected item again leaves it selected.
    if (lastChose) lastChose->SetChoseState(false);
    lastChose = &item;
    item.SetChoseState(true);
    RefreshExplainPlane();
}

void Red2WithdrawWindow::OnGetCashBtnClick() {
    controller().DataTracking("CashWindowGetCashBtnClick",
                              {{"PlayerMoney", FixedNumber(CGBase::GetPlayerMoney(), 2)},
                               {"PlayerStrategy", CGBase::UserStrategy()},
                               {"ChoseCash", std::to_string(lastChose ? lastChose->id : -1)}});
    // The checks go from the account to the choice to the tier's conditions, and the first that
    // fails is the one the player hears about.
    if (!account().isBindWX()) {
        UI().OpenUI<Red2BindWXWindow>();
        return;
    }
    if (!lastChose) return RedPacketGlobalConfig::OpenTipsWindow("请先选择提现金额");
    // A reward may have landed since the tier was chosen.
    RefreshExplainPlane();
    if (!lastChose->cashTips.empty()) return RedPacketGlobalConfig::OpenTipsWindow(lastChose->cashTips);

    const Callback<> send(*this, &Red2WithdrawWindow::SendWithdrawal);
    // With no advert due, or when ShowInterstitialAD returns false, the request goes out at once.
    // Otherwise it is left to the callback, so that it isn't sent twice.
    if (!IsAdvertDue() || !RedPacketGlobalConfig::ShowInterstitialAD("WithDrawMoreThanOnce", send)) send();
}

void Red2WithdrawWindow::SendWithdrawal() {
    // The callback may run well after the tap, and a refresh in between can have dropped the
    // selection.
    if (!lastChose) return;
    // The window may be closed by the time the reply arrives, hence the weak reference. The task
    // list is requested even then.
    CGWechatCash::SendStaticMsg(lastChose->newCash1Template->GetId(), [window = Weak(*this)] {
        controller().RequestEveryDayTaskInfo();
        if (!window) return;
        // Chosen afresh as on opening: without a tier the page would show neither conditions nor notes.
        window->lastChose = nullptr;
        window->isFirstOpen = true;
        window->RefreshData();
    });
}

}  // namespace reward
