#include "reward/windows_ab/strategy_a/red_envelope_manager.h"

#include "framework/config/app_config.h"
#include "reward/core/net/network_manager.h"
#include "reward/windows_ab/strategy_a/localization_manager.h"

namespace reward {

namespace {

constexpr float kWobbleStepSeconds = 0.05f, kWobblePauseSeconds = 1;
constexpr float kCountUpSeconds = 0.5f;
constexpr float kDimmedAlpha = 180 / 255.f;
constexpr float kBalanceViewY = 303, kBalanceViewAbroadY = 96;

}  // namespace

void RedEnvelopeManager::Bind(Binder& bind) {
    ENGINE_EACH_FIELD(bind, RedEnvelope, mask, haveOne, getADIcon, getAD, getCash, cashRecordBtn, cashNum)
    ENGINE_EACH_FIELD(bind, waitOpen, haveOpen, waitOpenClickButton, haveOpenClose, haveOpenGetCashBtn,
                      waitOpenDesc, currRedNum, allRedNum, haveOpenCashTips)
    ENGINE_EACH_FIELD(bind, cashTips, fillInfo, SubInfo, cashRecord, cashTipsClose, subInfoBtn, infoClose,
                      nameInput, acountInput, phoneInput, cashNoEnoughTips, fillInfoCashTips, acountText,
                      idText, recordID, recordDate, recordCashNum, recordInfoCashLimitTips)
    ENGINE_EACH_FIELD(bind.Optional, waitOpenClose, haveOpenTitle, haveOpenGetCashTitle, haveOpenGetCashImg,
                      getPacketEffectObj, newGetCashChosePlane)
    if (getPacketEffectObj) {
        ENGINE_EACH_FIELD(bind, getPacketEffectImgBg, getPacketEffectText)
    }
    if (newGetCashChosePlane) {
        ENGINE_EACH_FIELD(bind, getCashChoseCloseBtn, getCashChoseGetBtn, getCashBalanceText,
                          getCashChoseList)
    }
}

void RedEnvelopeManager::OnCreate() {
    if (RedEnvelopeManager* older = Instance()) older->node().Destroy();
    Hooks().envelopePanel = this;
    isCN = framework::AppConfig::lang() == "cn";

    for (Node* hidden : {mask, haveOne, &getAD->node(), &getCash->node(), &haveOpenCashTips->node()})
        hidden->SetActive(false);
    if (getPacketEffectObj) {
        textEffectStartPos = getPacketEffectText->node().localPosition();
        getPacketEffectText->node().SetActive(false);
        getPacketEffectObj->SetActive(false);
    }
    getAD->OnClick(*this, &RedEnvelopeManager::GetADHandler);
    getCash->OnClick(*this, &RedEnvelopeManager::GetCashHandler);
    waitOpenClickButton->OnClick(*this, &RedEnvelopeManager::WaitOpenHandler);
    haveOpenClose->OnClick(*this, &RedEnvelopeManager::CloseRedEnvelope);
    if (waitOpenClose) waitOpenClose->OnClick(*this, &RedEnvelopeManager::CloseRedEnvelope);
    BuildIdleAnimations();
    SetUpWithdrawal();
}

void RedEnvelopeManager::BuildIdleAnimations() {
    Node& seal = waitOpenClickButton->node();
    pulse_ = tween::Sequence(seal).SetLoops(Tween::kForever).Pause();
    for (const auto& [scale, seconds] : {std::pair{Vec2(1.2f, 0.8f), 0.4f},
                                         {Vec2(0.8f, 1.2f), 0.4f},
                                         {Vec2(1.15f, 0.85f), 0.3f},
                                         {Vec2(0.85f, 1.15f), 0.3f}}) {
        pulse_.Append(tween::Scale(seal, scale, seconds).SetEase(Ease::InBack));
    }
    pulse_.Append(tween::Scale(seal, 1, 0.2f).SetEase(Ease::OutBack));

    wobble_ = tween::Sequence(*getADIcon).SetLoops(Tween::kForever, LoopType::Yoyo).Pause();
    for (float degrees : {-30, 15, -30, 15, -30, 15, -11})
        wobble_.Append(tween::Rotate(*getADIcon, degrees, kWobbleStepSeconds));
    wobble_.AppendInterval(kWobblePauseSeconds);
}

void RedEnvelopeManager::Init(std::shared_ptr<RedPacketListener> listener, const GCLogin& account) {
    redPacketListener = listener ? std::move(listener) : std::make_shared<RedPacketListener>();
    if (auto config = redPacketListener->GetRedPacketConfig()) redPacketConfig = std::move(config);
    if (redPacketConfig->isAbroad) {
        SetIsBoard();
    } else {
        pulse_.Play();
    }
    if (std::exchange(isInit, true)) return;

    RedPacketNetworkManager::Instance().errorHandlerAction.AddEventHandler(
        *this, [this](CGBase&) { isHaveSub = false; });
    // A register reply without log-in data leaves a blank record.
    if (account.id != 0) {
        LoginHandle(account);
    } else {
        CGLogin::Send()->AddMessageEvent(*this, &RedEnvelopeManager::LoginHandle);
    }
    RefreshState();
}

void RedEnvelopeManager::LoginHandle(const GCLogin& login) {
    GCLogin::Instance = login;
    isLoginSuccess = true;
    haveOpenCashTips->node().SetActive(true);
    // The balance is stored for each player, so the id comes first.
    CGBase::SetUserId(login.id);
    LogInfo(std::to_string(login.id));
    SetPlayerMoney(login.sumCash, false);
    SetCashLimit(login.cashLimit != 0 ? login.cashLimit : cashLimit);
    RequestCashRecord();
    RefreshState();
    redPacketListener->onInitSuccess(&login);
    if (controller().isShow) controller().Show();
}

void RedEnvelopeManager::RefreshShowGlobalState(bool shown) {
    *isShow = shown;
    if (RedEnvelopeManager* panel = Instance()) panel->RefreshShowState(shown);
}

void RedEnvelopeManager::SetRedPos(Vec2 worldPosition) {
    for (Button* entry : {getAD, getCash}) entry->node().SetWorldPosition(worldPosition);
}

void RedEnvelopeManager::SetIconPosition(const Node& pointIcon) {
    for (Button* entry : {getAD, getCash}) entry->node().pivot = pointIcon.pivot;
    SetRedPos(pointIcon.worldPosition());
}

void RedEnvelopeManager::SetIsNeedShowCashBtn(bool needed) {
    isNeedShowCash = needed;
    RefreshState();
}

void RedEnvelopeManager::SetIsBoard() {
    isAbroad = true;
    phoneInput->node().SetActive(false);
    RefreshWaitOpenDesc();
    SetCashLimit(cashLimit);
    if (*isShow) Show();
}

void RedEnvelopeManager::RefreshState() {
    if (!isInit) return;
    getAD->node().SetActive(isNeedShowCash || isHaveRedCash());
    getCash->node().SetActive(!isHaveRedCash());
    if (isHaveRedCash()) wobble_.Play();
    cashNum->SetText(FormatText(isAbroad ? "${0}" : "{0}元", PlainNumber(GetPlayerMoney())));
    cashRecordBtn->node().SetActive(lastCashRecord.has_value());
}

void RedEnvelopeManager::ChangeMaskState(bool shown) {
    if (shown != mask->activeSelf()) {
        const Action once = std::exchange(shown ? checkRedPacketOpenAction : checkRedPacketCloseAction, {});
        if (const Action action = once ? once : shown ? openAction : closeAction) engine::RunGuarded(action);
    }
    mask->SetActive(shown);
}

// An envelope may be offered over the chooser, and either may be closed first.
void RedEnvelopeManager::OnPaneClosed() {
    ChangeMaskState(waitOpen->IsOpen() || haveOpen->IsOpen() ||
                    (newGetCashChosePlane && newGetCashChosePlane->IsOpen()));
}

void RedEnvelopeManager::GetCashHandler() {
    ChangeMaskState(true);
    if (newGetCashChosePlane) return OpenNewGetCashPlane();

    haveOpen->Show();
    currRedNum->node().SetActive(false);
    allRedNum->node().SetLocalPosition({0, isAbroad ? kBalanceViewAbroadY : kBalanceViewY});
    if (isAbroad) return ShowBalanceLine();
    if (haveOpenTitle) haveOpenTitle->SetText("红包余额");
    if (haveOpenGetCashTitle) haveOpenGetCashTitle->node().SetActive(false);
    allRedNum->SetText("<color=#A05614><size=120>" + PlainNumber(GetPlayerMoney()) + "</size></color>");
}

void RedEnvelopeManager::ShowBalanceLine() {
    allRedNum->SetText("<color=#F2740E>" + FormatText(Localized("yue"), PlainNumber(GetPlayerMoney())) +
                       "</color>");
}

void RedEnvelopeManager::SetPlayerMoney(double num, bool isNeedPlayAnim) {
    const bool given = num > 0 && num <= std::numeric_limits<float>::max();
    const float amount = given ? static_cast<float>(num) : GetPlayerMoney();
    if (isNeedPlayAnim) {
        CountBalanceUp(amount);
    } else {
        cashNum->SetText(
            FormatText(Localized("多少钱"), given ? FixedNumber(amount, 2) : PlainNumber(amount)));
    }
    StoreBalance(amount);
}

void RedEnvelopeManager::StoreBalance(float amount) {
    CGBase::SetPlayerMoney(amount);
    playerMoney = amount;
    ShowDistanceToLimit();
    RefreshNewGetCashPlane();
}

void RedEnvelopeManager::CountBalanceUp(float target) {
    const float start = GetPlayerMoney();
    const std::string prefix = isCN ? "¥" : "$";
    LogInfo(FormatText("{0}|{1}|{2}", PlainNumber(start), PlainNumber(target),
                       FixedNumber((target - start) / kCountUpSeconds, 2)));
    tween::Value(*this, start, target, kCountUpSeconds,
                 [=, this](float value) { cashNum->SetText(prefix + FixedNumber(value, 2)); })
        .SetEase(Ease::Linear)
        .OnComplete([=, this] { cashNum->SetText(prefix + PlainNumber(GetPlayerMoney())); });
}

void RedEnvelopeManager::ShowDistanceToLimit() {
    if (isAbroad) return haveOpenCashTips->SetText(FormatText(Localized("cashnum"), cashLimit));
    const float missing = cashLimit - playerMoney;
    haveOpenCashTips->SetText(missing > 0 ? "再赚" + FixedNumber(missing, 2) + "元即可以提现" : "当前可提现");
    if (haveOpenGetCashImg)
        haveOpenGetCashImg->color = engine::kWhite.WithAlpha(missing > 0 ? kDimmedAlpha : 1);
}

void RedEnvelopeManager::DebugLog(const std::string& text) const {
    if (redPacketConfig->debugOn) LogInfo(text);
}

}  // namespace reward
