// From the balance to a withdrawal: the amount chooser, the payee form, the confirmation and the last record.
// What the player types here is never logged.

#include "engine/core/parse.h"
#include "reward/windows_ab/strategy_a/localization_manager.h"
#include "reward/windows_ab/strategy_a/red_envelope_manager.h"

namespace reward {

namespace {

constexpr size_t kPhoneDigits = 11;
constexpr const char* kPhoneAbroad = "12345678910";  // the overseas form has none, and the server wants one

std::string RequestNumber(const std::string& uuid) {
    return uuid.substr(0, 8) + std::to_string(CGBase::UserId());
}

}  // namespace

void RedEnvelopeManager::SetUpWithdrawal() {
    haveOpenGetCashBtn->OnClick(*this, &RedEnvelopeManager::OnHaveOpenGetCashBtnClick);
    cashTipsClose->OnClick(*this, &RedEnvelopeManager::CloseCashTips);
    subInfoBtn->OnClick(*this, &RedEnvelopeManager::OnSubInfoHandle);
    cashRecordBtn->OnClick(*this, &RedEnvelopeManager::OpenCashRecord);
    for (Button* button : infoClose) button->OnClick(*this, &RedEnvelopeManager::CloseInfo);
    if (!newGetCashChosePlane) return;

    _getCashChoseItems = getCashChoseList->GetAllInChildren<Red1GetCashChoseItem>(true);
    for (int i = 0; i < std::ssize(_getCashChoseItems); ++i) {
        _getCashChoseItems[i]->Init(i, WhileAlive(*this, &RedEnvelopeManager::OnChoseItemClickBack));
    }
    getCashChoseCloseBtn->OnClick(*this, &RedEnvelopeManager::CloseChooser);
    getCashChoseGetBtn->OnClick(*this, &RedEnvelopeManager::ContinueFromChooser);
    RefreshNewGetCashPlane();
}

void RedEnvelopeManager::SetCashLimit(int limit) {
    cashLimit = limit;
    fillInfoCashTips->SetText(FormatText(isAbroad ? Localized("cashLimit") : "提现金额：{0}元", limit));
    cashNoEnoughTips->SetText(
        FormatText(isAbroad ? Localized("cashLimit") : "红包金额达到{0}.00元方可提现", limit));
    recordInfoCashLimitTips->SetText(FormatText(isAbroad ? Localized("jine") : "金额：{0}元", limit));
    ShowDistanceToLimit();
}

void RedEnvelopeManager::OnHaveOpenGetCashBtnClick() {
    // The effect that would bring the packet into the balance only plays when its pane is closed.
    if (std::exchange(isHaveGetRedPacket, false)) SetPlayerMoney(gcCash.sumCash, false);
    RefreshState();
    if (!newGetCashChosePlane) return OpenCashTips();
    haveOpen->HideAtOnce();
    OpenNewGetCashPlane();
}

void RedEnvelopeManager::OpenNewGetCashPlane() {
    RefreshNewGetCashPlane();
    newGetCashChosePlane->Show();
}

void RedEnvelopeManager::RefreshNewGetCashPlane() {
    if (!newGetCashChosePlane) return;
    getCashBalanceText->SetText("当前余额\n" + PlainNumber(GetPlayerMoney()));
    for (Red1GetCashChoseItem* item : _getCashChoseItems)
        item->SetChoseState(item == currChoseGetCashItem, cashLimit);
}

void RedEnvelopeManager::OnChoseItemClickBack(Red1GetCashChoseItem& item) {
    currChoseGetCashItem = &item;
    RefreshNewGetCashPlane();
}

void RedEnvelopeManager::CloseChooser() {
    newGetCashChosePlane->Hide([this] {
        OnPaneClosed();
        currChoseGetCashItem = nullptr;
    });
}

void RedEnvelopeManager::ContinueFromChooser() {
    if (!currChoseGetCashItem) return RedPacketGlobalConfig::ShowTips("请先选择提现金额");
    if (GetPlayerMoney() < currChoseGetCashItem->cashNum) return RedPacketGlobalConfig::ShowTips("余额不足");
    OpenCashTips();
}

void RedEnvelopeManager::OpenCashTips() {
    (GetPlayerMoney() >= cashLimit && isLoginSuccess ? fillInfo : cashTips)->Show();
}

std::string RedEnvelopeManager::FormMistake() const {
    if (nameInput->text().empty()) return Localized("shuruxingming");
    if (acountInput->text().empty()) return isAbroad ? Localized("shuruzhanghao") : "请输入支付宝账号";
    if (isAbroad) return "";
    if (phoneInput->text().empty()) return "请输入手机号";
    return phoneInput->text().size() == kPhoneDigits ? "" : "请输入正确的手机号";
}

// The amount is always the limit, whichever one was chosen: the chooser only checks the balance.
void RedEnvelopeManager::OnSubInfoHandle() {
    if (isHaveSub) return;
    if (const std::string mistake = FormMistake(); !mistake.empty())
        return RedPacketGlobalConfig::ShowTips(mistake);
    if (isAbroad) phoneInput->SetText(kPhoneAbroad);
    isHaveSub = true;
    CGCashTrigger::Send(static_cast<float>(cashLimit), acountInput->text(), phoneInput->text(),
                        nameInput->text())
        ->AddMessageEvent(*this, &RedEnvelopeManager::ReceiveCashTrigger)
        ->AddErrorAction(*this, [this] { isHaveSub = false; });
}

void RedEnvelopeManager::ReceiveCashTrigger(const GCCashTrigger& reply) {
    // After a payout, 0 is a real balance and not a missing one.
    if (reply.isCash && reply.surplusCash == 0) StoreBalance(0);
    SetPlayerMoney(reply.surplusCash, false);
    isHaveSub = false;
    if (reply.isCash) {
        SubInfo->Show();
        acountText->SetPlainText(CGCashTrigger::Of(reply).aliPayAccount + (isAbroad ? "" : "（已绑定）"));
        idText->SetPlainText(RequestNumber(reply.uuid));
    } else {
        RedPacketGlobalConfig::ShowTips(reply.TIP.empty() ? "ERROR" : reply.TIP);
    }
    RefreshState();
    if (haveOpenTitle) haveOpenTitle->SetText("恭喜获得");
    if (haveOpenGetCashTitle) haveOpenGetCashTitle->node().SetActive(true);
    ShowBalanceLine();
    RequestCashRecord();
}

void RedEnvelopeManager::RequestCashRecord() {
    CGCashRecord::Send()->AddMessageEvent(*this, &RedEnvelopeManager::ReceiveCashRecord);
}

void RedEnvelopeManager::ReceiveCashRecord(const GCCashRecord& reply) {
    const auto millis = engine::ParseNumber<int64_t>(reply.createTime);
    if (reply.uuid.empty() || !millis) return;
    lastCashRecord = {RequestNumber(reply.uuid), framework::GameUtils::TimeFormat(ConvertTimeMillis(*millis)),
                      reply.cashNum};
    RefreshState();
}

void RedEnvelopeManager::OpenCashRecord() {
    if (!lastCashRecord) return;
    cashRecord->Show();
    recordID->SetPlainText(FormatText(Localized("dingdanhao"), lastCashRecord->cashID));
    recordDate->SetText(FormatText(Localized("riqi"), lastCashRecord->cashDate));
    recordCashNum->SetText(FormatText(Localized("jine"), cashLimit));
}

void RedEnvelopeManager::CloseInfo() {
    for (Pane* pane : {fillInfo, SubInfo, cashRecord}) pane->Hide();
}

}  // namespace reward
