#pragma once

// All of strategy A: one panel that the host places on its main screen. On the host's cue it asks the server
// whether a packet is due, offers the envelope, shows what was in it and keeps the balance on a button, from
// which the withdrawal panes open. Each section below has its source file.

#include <optional>

#include "engine/ui/input_field.h"
#include "reward/core/core.h"
#include "reward/core/net/strategy_a_messages.h"
#include "reward/core/window_hooks.h"
#include "reward/windows_ab/strategy_a/get_cash_chose_item.h"
#include "reward/windows_ab/strategy_a/pane.h"

namespace reward {

class RedEnvelopeManager : public EnvelopePanel, public engine::Screen {
public:
    static RedEnvelopeManager* Instance() {
        return static_cast<RedEnvelopeManager*>(Hooks().envelopePanel.get());
    }

    std::string ScreenName() const override { return engine::ClassName<RedEnvelopeManager>(); }
    void Bind(Binder& bind) override;

    // Start-up, the entry buttons and the balance (red_envelope_manager.cpp).
    void Init(std::shared_ptr<RedPacketListener> listener, const GCLogin& account) override;
    void Show() override { RefreshShowState(true); }
    void Hide() override { RefreshShowState(false); }
    void RefreshShowState(bool shown) { RedEnvelope->SetActive(shown); }
    static void RefreshShowGlobalState(bool shown);
    void SetRedPos(Vec2 worldPosition) override;
    void SetIconPosition(const Node& pointIcon);
    void SetIsNeedShowCashBtn(bool needed);
    void SetIsBoard();
    void RefreshState();
    void AddRedPacketOpenAction(Action action) { openAction = std::move(action); }
    void AddRedPacketCloseAction(Action action) { closeAction = std::move(action); }
    bool isShowingRedEnvelope() const { return mask->activeSelf(); }
    static bool isFirstGetRedPacket() { return GetPlayerMoney() < kNewPlayerYuan; }
    static float GetPlayerMoney() { return CGBase::GetPlayerMoney(); }
    // An amount of 0 or less is a missing one, and leaves the balance as it is.
    void SetPlayerMoney(double num, bool isNeedPlayAnim);
    void DebugLog(const std::string& text) const;

    // The offer cycle (envelope_offers.cpp).
    void CheckRedPacket(Action onOpen, Action onClose) override;
    // Opens the waiting packet, if there is one, and says whether there is.
    bool CheckRedPacketNew(Action onClose);
    void OpenRedPacket() override;
    void RequestCGCash();
    static int RedPacketCloseCount();
    static void SetRedPacketCloseCount(int count);
    static int RedPacketOpenCount();
    static void SetRedPacketOpenCount(int count);
    static int GetHaveReceivedPacketNum();

    // Withdrawal (envelope_withdrawal.cpp).
    void SetCashLimit(int limit);
    void OpenCashTips();
    void OpenCashRecord();
    void RequestCashRecord();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { RefreshState(); }

private:
    struct CashRecord {
        std::string cashID, cashDate;
        int cashNum = 0;
    };
    static constexpr float kNewPlayerYuan = 0.5f;

    static bool& isHaveRedCash() { return GCLogin::Instance->hasRedPacket; }
    void BuildIdleAnimations();
    void LoginHandle(const GCLogin& login);
    void ChangeMaskState(bool shown);
    void OnPaneClosed();
    void GetADHandler() { ShowWaitOpen(); }
    void GetCashHandler();
    void StoreBalance(float amount);
    void CountBalanceUp(float target);
    void ShowDistanceToLimit();
    void ShowBalanceLine();

    void ReceiveLookAD(const GCLookAd& reply);
    void ShowHaveOneAnim();
    void ShowWaitOpen();
    void RefreshWaitOpenDesc();
    void WaitOpenHandler();
    void ReceiveGCCash(const GCCash& reply);
    void ShowHaveOpen(double amount);
    void CloseRedEnvelope();
    void ShowGetPacketEffect();

    void SetUpWithdrawal();
    void OnHaveOpenGetCashBtnClick();
    void OpenNewGetCashPlane();
    void RefreshNewGetCashPlane();
    void OnChoseItemClickBack(Red1GetCashChoseItem& item);
    void CloseChooser();
    void ContinueFromChooser();
    std::string FormMistake() const;
    void OnSubInfoHandle();
    void ReceiveCashTrigger(const GCCashTrigger& reply);
    void ReceiveCashRecord(const GCCashRecord& reply);
    void CloseCashTips() { cashTips->Hide(); }
    void CloseInfo();

    // Widgets.
    Node *RedEnvelope = nullptr, *mask = nullptr, *haveOne = nullptr, *getADIcon = nullptr;
    Button *getAD = nullptr, *getCash = nullptr, *cashRecordBtn = nullptr;
    Text* cashNum = nullptr;

    Pane *waitOpen = nullptr, *haveOpen = nullptr;
    Button *waitOpenClickButton = nullptr, *haveOpenClose = nullptr, *haveOpenGetCashBtn = nullptr;
    Text *waitOpenDesc = nullptr, *currRedNum = nullptr, *allRedNum = nullptr, *haveOpenCashTips = nullptr;

    Pane *cashTips = nullptr, *fillInfo = nullptr, *SubInfo = nullptr, *cashRecord = nullptr;
    Button *cashTipsClose = nullptr, *subInfoBtn = nullptr;
    std::vector<Button*> infoClose;
    engine::InputField *nameInput = nullptr, *acountInput = nullptr, *phoneInput = nullptr;
    Text *cashNoEnoughTips = nullptr, *fillInfoCashTips = nullptr, *acountText = nullptr, *idText = nullptr;
    Text *recordID = nullptr, *recordDate = nullptr, *recordCashNum = nullptr,
         *recordInfoCashLimitTips = nullptr;

    // Widgets that a template may leave out. The chooser and the effect each come whole or not at all.
    Button* waitOpenClose = nullptr;
    Text *haveOpenTitle = nullptr, *haveOpenGetCashTitle = nullptr;
    Image* haveOpenGetCashImg = nullptr;
    Node *getPacketEffectObj = nullptr, *getPacketEffectImgBg = nullptr;
    Text* getPacketEffectText = nullptr;
    Pane* newGetCashChosePlane = nullptr;
    Button *getCashChoseCloseBtn = nullptr, *getCashChoseGetBtn = nullptr;
    Text* getCashBalanceText = nullptr;
    Node* getCashChoseList = nullptr;

    static inline PerRun<bool> isShow;
    std::shared_ptr<RedPacketListener> redPacketListener;
    std::shared_ptr<const RedPacketConfig> redPacketConfig = std::make_shared<RedPacketConfig>();
    bool isInit = false, isAbroad = false, isCN = false, isLoginSuccess = false, isNeedShowCash = false;
    float playerMoney = 0;
    Action openAction, closeAction;
    Action checkRedPacketOpenAction, checkRedPacketCloseAction, CheckRedPacketNewClose;  // each runs once
    Tween pulse_, wobble_, closeDelay_, effect_;

    float currRedPacketInterval = 0;
    // In milliseconds; 0 is long ago.
    int64_t LastCashADTime = 0, currRedTriggerTimer = 0, lastRequestRedTime = 0, lastReceiveRedTime = 0;
    bool isHaveGetRedPacket = false;  // its effect is still to be shown
    GCCash gcCash;
    Vec2 textEffectStartPos{0};

    int cashLimit = 100;
    bool isHaveSub = false;  // a withdrawal is under way
    std::optional<CashRecord> lastCashRecord;
    std::vector<Red1GetCashChoseItem*> _getCashChoseItems;
    Red1GetCashChoseItem* currChoseGetCashItem = nullptr;
};

}  // namespace reward
