/*
 * Runs a draw from the tap to the prize for two kinds of request. The start button sends the one
 * that fits the window's type, an AcceptDraw overload turns the reply into a ChancePrize, and the
 * light runs to the prize's cell. Then the prize goes into the account, the reward window opens
 * and this one closes. StorePrize is reached from the end of the run and from OnClose, and pays
 * only once. isBusy spans the request and the run, and holds off both a second draw and the back
 * button.
 */
#include "reward/windows_ab/strategy_b/chance_lottery_window.h"

#include "reward/core/core.h"
#include "reward/core/net/cash_messages.h"
#include "reward/core/net/red2_messages.h"
#include "reward/core/net/red4_messages.h"

namespace reward {
namespace {

using Message = Red2OtherRewardWindowParameterBase;

constexpr int kCashBonus = 1, kWithdrawalBonus = 2;  // of bonusType

std::string Headline(const std::string& text) {
    return "<size=60><b>" + text + "</b></size>";
}

std::string CashHeadline(double yuan) {
    return Headline("获得现金奖励" + FixedNumber(yuan, 2) + "元");
}

// Held back until the run is over, since a new balance or a new chance would give the prize away.
// The controller is called after the account's fields are set, so what it reads there is new.
void StoreCashDraw(const GCCashDraw& reply) {
    if (reply.bonusType == kCashBonus) {
        account().SetCurrentMoney(reply.currentMoney, true);
    } else {
        account().cashChanceData = reply.cashChanceData;
        controller().InitCashChanceData();
    }
    account().surplusCashDrawTime = reply.surplusCashDrawTime;
    controller().InitCashLotteryData();
}

// Each of these notes that the draw is used up, which gives nothing of the prize away.
ChancePrize AcceptDraw(const GCCashDraw& reply) {
    account().totalCashDrawCount = reply.totalCashDrawCount;
    // The draw count must be stored before this event, because the task plane works out its goal
    // from it when the event arrives.
    GlobalRedPacketManager::GamePassCountChangeEvent->BroadCastEvent();

    auto message =
        std::make_shared<Message>(CashHeadline(reply.bonusNum), texts().GetCashLotteryRewardBtnTips);
    // The message above is worded for cash, so for other prizes both its texts are replaced.
    if (reply.bonusType != kCashBonus) {
        const double yuan = reply.cashChanceData ? reply.cashChanceData->count : reply.bonusNum;
        *message = {Headline("获得" + FixedNumber(yuan, 2) + "元的提现机会!"), "去提现"};
    }
    // Added after the branch, so that it stands below either headline.
    message->contentDesc += "\n<color=#A3590B>" +
                            FormatText(texts().CashChanceTips, account().needPassForExchangeCash) +
                            "</color>";
    // The lambda keeps its own copy of the reply, since it may run long after the message handler
    // has returned.
    return {reply.areaId, [reply] { StoreCashDraw(reply); }, message};
}

ChancePrize AcceptDraw(const GCRed4TurnTable& reply) {
    account().canUseTenSignTurntable = reply.canUseTenSignTurntable;
    account().RefreshRed4SignRedPoint();
    if (WindowBase* signWindow = UI().GetUI("Red4SignWindow")) signWindow->RefreshData();

    auto message = std::make_shared<Message>(CashHeadline(reply.bonusNum), "确认");
    if (reply.bonusType != kCashBonus) {
        // The table's amount comes first, and the reply's number serves only when no tier is
        // found.
        const auto tier = tables().GetDTenSignCashTemplate();
        message->contentDesc =
            Headline("获得" + PlainNumber(tier ? tier->cashAmount : reply.bonusNum) + "元的现金奖励!");
        message->confirmAction = &CGWechatCash::SendGetDTenSignCash;
    }
    return {reply.areaID, [money = reply.currentMoney] { account().SetCurrentMoney(money, true); }, message};
}

}  // namespace

// Serves both tables, as the rows of each have a desc and a bonusType.
template <class Row>
void Red2ChanceLotteryItem::ShowRow(const std::vector<Row>& page, size_t id) {
    if (id >= page.size()) return;
    const bool isWithdrawal = page[id].bonusType == kWithdrawalBonus;
    moneyNum->SetText(page[id].desc);
    titleText->SetText(isWithdrawal ? "提现" : "<color=#FF0000>红包</color>");
    icon->sprite = isWithdrawal ? cashIcon : packetIcon;
    icon->node().SetActive(true);
}

void Red2ChanceLotteryItem::Init(size_t id, int type) {
    if (type == Red2ChanceLotteryParams::kCashDraw) ShowRow(tables().cashDrawPage, id);
    if (type == Red2ChanceLotteryParams::kTenDaySignWheel) ShowRow(tables().dTurntableTemplate, id);
}

void Red2ChanceLotteryWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().backBtn->OnClick(*this, &Red2ChanceLotteryWindow::CloseWindow);
    ctrl().startBtn->OnClick(*this, &Red2ChanceLotteryWindow::OnTurnWheelHandle);

    const bool isCashDraw = params().type == Red2ChanceLotteryParams::kCashDraw;
    ctrl().tipsText->node().parent()->SetActive(isCashDraw);
    if (isCashDraw)
        GlobalRedPacketManager::countEvent->AddEventHandler(*this, &Red2ChanceLotteryWindow::RefreshTimeTips);

    // A place in this list is the cell number that the prize and the run use, so the order of the
    // children has to agree with the table's rows and the server's area ids.
    chanceLotteryItems = ctrl().lotteryList->GetAllInChildren<Red2ChanceLotteryItem>();
    for (size_t i = 0; i < chanceLotteryItems.size(); ++i) {
        chanceLotteryItems[i]->Init(i, params().type);
        chanceLotteryItems[i]->SetIsChose(false);
    }
}

void Red2ChanceLotteryWindow::OnClose() {
    WindowBase::OnClose();
    StorePrize();  // the host may close all windows in the middle of a run
    controller().DataTracking("ChanceLotteryClose");
    GlobalRedPacketManager::countEvent->RemoveEventHandler(*this, &Red2ChanceLotteryWindow::RefreshTimeTips);
}

void Red2ChanceLotteryWindow::CloseWindow() {
    if (!isBusy()) Close();
}

void Red2ChanceLotteryWindow::OnTurnWheelHandle() {
    if (isBusy() || IsClosed()) return;
    controller().DataTracking("ChanceLotteryPlayBtnClick");
    if (params().type == Red2ChanceLotteryParams::kCashDraw) RequestWheel<CGCashDraw>();
    if (params().type == Red2ChanceLotteryParams::kTenDaySignWheel) RequestWheel<CGRed4TurnTable>();
}

template <class Draw>
void Red2ChanceLotteryWindow::RequestWheel() {
    isRequest = true;
    // The reply handler holds the window only weakly, because a draw that the server has made
    // counts even if the window is gone. The reply is accepted in either case, and without an open
    // window to run the light the prize is stored at once.
    Draw::Send()
        ->AddMessageEvent([window = Weak(this)](const typename Draw::Reply& reply) {
            // Cleared before the result is looked at, so that a refused draw does not leave the
            // window busy.
            if (window) window->isRequest = false;
            if (!reply.result) return;
            ChancePrize prize = AcceptDraw(reply);
            window && !window->IsClosed() ? window->StartWheel(std::move(prize)) : prize.store();
        })
        ->AddErrorAction(*this, [this] { isRequest = false; });
}

void Red2ChanceLotteryWindow::StartWheel(ChancePrize prize) {
    // The prize must be in the member before the run starts, as OnClose looks for it there.
    prize_ = std::move(prize);
    run_.Start(
        *this, chanceLotteryItems.size(), prize_.cell, [this](int lit) { RefreshWheel(lit); },
        [this] { GetReward(); });
}

void Red2ChanceLotteryWindow::RefreshWheel(int litCell) {
    // Setting every cell puts out the one lit before, so it need not be remembered.
    for (int i = 0; i < std::ssize(chanceLotteryItems); ++i) chanceLotteryItems[i]->SetIsChose(i == litCell);
}

void Red2ChanceLotteryWindow::GetReward() {
    // Stored before the reward window opens, so that the account is up to date by then. The call
    // in OnClose finds nothing left to store.
    StorePrize();
    UI().OpenUI("Red2OtherRewardWindow", prize_.message);
    Close();
}

void Red2ChanceLotteryWindow::StorePrize() {
    // The action is taken out before it runs, so a second call does nothing, even one that store
    // itself sets off.
    if (const Action store = std::exchange(prize_.store, {})) store();
}

void Red2ChanceLotteryWindow::RefreshTimeTips(const CountData& countdown) {
    // The same event also carries the countdowns of packets, whose time does not belong in this
    // tip.
    if (countdown.countType != CountType::CashLottery) return;
    ctrl().tipsText->SetText("每次提现机会，均可随机抽取一次提现金额本次提现机会即将失效，剩余 " +
                             countdown.countStr);
}

void Red2CashLotteryExplainWindow::OnLoadSuccess() {
    WindowBase::OnLoadSuccess();
    ctrl().closeBtn->OnClick(*this, &Red2CashLotteryExplainWindow::Close);
    ctrl().explainDesc->SetText(texts().Red2LotteryExplainDesc);
}

}  // namespace reward
