/*
 * Connects the withdrawal window's widget pointers and paints a tier's conditions on them. Bind
 * has to run before ShowConditions, because the pointers start out null and are used directly.
 * What is shown comes from the WithdrawConditions passed in, so a new rule for a tier needs no
 * change here unless it needs a new widget.
 */
#include "reward/windows_ab/common/withdraw/withdraw_conditions.h"
#include "reward/windows_ab/common/withdraw/withdraw_window.h"

namespace reward {
namespace {

constexpr Color kDone{0, 1, 0, 1}, kNotDone{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void Red2WithdrawWindowCtrl::Bind(Binder& bind) {
    UICtrlBase::Bind(bind);
    // A new widget pointer has to be added to one of these lists, or it keeps its null default.
    ENGINE_EACH_FIELD(bind, backBtn, cashRecordBtn, getCashList, getCashBtn, GetCashHandClickEffect)
    ENGINE_EACH_FIELD(bind, onlyMoneyObj, MoneyAndGoldObj, TicketPlane, balanceText, moneyBalanceText,
                      goldBalanceText, convertTipsText, ticketBalanceText, ticketMoneyText, convertBtn)
    ENGINE_EACH_FIELD(bind, bindWXBtn, playerInfoBtn, cashWXIcon, cashWXName)
    ENGINE_EACH_FIELD(bind, lotteryPlane, lotteryPlaneGuideHand, cashLotteryDesc, cashLotteryBtnDesc,
                      cashLotteryValue, lotteryBtn)
    ENGINE_EACH_FIELD(bind, chancePlane, cashChanceDesc, cashChanceBtnDesc, cashChanceValue, chanceBtn)
    ENGINE_EACH_FIELD(bind, explainPlane, newbieExplainPlane, newbieExplainTitle, newbieExplainDesc,
                      explainDescPlane, explainDescText)
    ENGINE_EACH_FIELD(bind, dakaExplainPlane, dakaExplainTitle, dakaExplainDesc, dakaExplainProgressDesc,
                      dakaExplainStateDesc, dakaExplainProgressValue, dakaExplainStateBg)
}

// A default WithdrawConditions switches every panel off, which is how the window clears the area
// when no tier is selected.
void Red2WithdrawWindowCtrl::ShowConditions(const WithdrawConditions& conditions) {
    explainPlane->SetActive(conditions.isExplained);
    explainDescPlane->SetActive(conditions.description.has_value());
    explainDescText->SetText(conditions.description.value_or(""));

    newbieExplainPlane->SetActive(conditions.note.has_value());
    // Without a note the old texts stay in place, unseen because their panel is off.
    if (const auto& note = conditions.note) {
        newbieExplainTitle->SetText(note->title);
        newbieExplainDesc->SetText(note->text);
    }

    dakaExplainPlane->SetActive(conditions.clockIn.has_value());
    if (const auto& clockIn = conditions.clockIn) {
        dakaExplainTitle->SetText(clockIn->title);
        dakaExplainDesc->SetText(clockIn->today);
        dakaExplainProgressDesc->SetText(clockIn->progressText);
        dakaExplainProgressValue->fillAmount = clockIn->progress;
        dakaExplainStateDesc->SetText(clockIn->isDone ? "已完成" : "未完成");
        dakaExplainStateBg->color = clockIn->isDone ? kDone : kNotDone;
    }
}

}  // namespace reward
