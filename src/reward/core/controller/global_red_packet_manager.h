#pragma once

// The reward layer's one controller: it logs the player in, holds the account, routes replies, reports level
// passes and runs the countdowns. Each section below has its source file. Reach it through controller().

#include "reward/core/net/login_messages.h"
#include "reward/core/net/pass_messages.h"
#include "reward/core/net/reply_router.h"
#include "reward/core/prelude.h"
#include "reward/core/state/count_data.h"
#include "services/analytics/data_tracker.h"

namespace reward {

struct GCRed2Task;

class GlobalRedPacketManager : public Component, public ReplyRouter {
public:
    static inline PerRun<FEvent<>> LoginDataEvent;  // the account or the tables have arrived
    static inline PerRun<FEvent<>> GamePassCountChangeEvent;
    static inline PerRun<FEvent<>> DaKaProgressChangeEvent;
    static inline PerRun<FEvent<>> RedPacketStateChangeEvent;
    static inline PerRun<FEvent<const std::string&>> canCashTipsEvent;
    static inline PerRun<FEvent<>> playerHeadIconChange;
    static inline PerRun<FEvent<int>> TaskTemplateRefresh;  // carries a TaskKind
    static inline PerRun<FEvent<const CountData&>> countEvent;
    static inline PerRun<FEvent<GuideType>> guideEvent;

    // Creates the controller from its template, in place of any earlier one.
    static void Init();
    static GlobalRedPacketManager* Instance() { return instance_->get(); }

    void Bind(Binder& bind) override;
    bool OnMessage(std::string_view method, const std::string& text) override;

    // Log-in (login.cpp).
    void LoadConfig();
    bool IsConnectServer() const { return isLoginSuccess; }
    void SendLoginMsg();
    static bool isOldPacketPlayer();
    bool NeedWeChatLogin() const;
    void ForceWeChatLogin(Callback<> failAction = {});
    void ForceAppleLogin(Callback<> failAction = {});
    void LoginCallback(const std::string& answer);
    void ChoseStrategy(const GCRegister& reply);
    // Each shows its notice, when there is one, and then answers true.
    bool CheckADTips();
    bool CheckCertificationTips();
    void InitStrategy();

    bool isInit = false;  // rewards are on and the layer has started
    bool isLoginSuccess = false;
    bool isRelogin = false;
    std::shared_ptr<GCNewLogin> gcNewLogin;  // null before log-in and under strategy A; see account()

    // The tables and the strategy's entry on the main screen (entry.cpp).
    void SendInitModelMsg();
    void Show();
    void Hide();
    void ShowAutoWindow();
    void HideAutoWindow();
    void ShowGoalTipsWindow();

    bool isInitModels = false;
    bool isShow = false;  // Show waits for the log-in
    bool isShowAutoWindow = false;

    // Level passes (game_pass.cpp).
    void SendGamePass(int maxPassId, int playerLevel, Callback<> msgFailAction = {});
    // Skips the anti-addiction check, and calls onReceive after the usual handling of the reply.
    void SendGamePass(const CGGamePass::Ptr& request, Callback<const GCGamePass&> onReceive,
                      Callback<> msgFailAction = {});
    void SendDUserLuckGamePass(int maxPassId, int playerLevel, Callback<> onClose = {},
                               Callback<> msgFailAction = {});
    void CheckRedPacket(int maxLevel);
    void RefreshGameInfo(const GCGamePass& reply);
    static void ShowGetRedPacketReward(double money, int bonusType, DoubleRewardType reason,
                                       double extraMoney, Callback<> onClose, bool isShowNative);
    void ShowGuideCashTipsWindow();

    static constexpr int kGuideNotDue = 0, kGuideDue = 1, kGuideShown = 2;
    int haveCanCashListState = kGuideNotDue;  // of the first-withdrawal guide
    int haveExchangeCashState = 0;            // 1: a cash-lottery countdown has started
    Action closeAction;                       // for the reward window of the last level pass

    // Adverts that the layer shows by itself (adverts.cpp).
    void ShowAD(int hadAdShow);
    void CheckCPImage(const std::string& position);

    // Countdowns (countdowns.cpp). Each starts from the seconds that the account or the tables give.
    void InitRedRainData();
    void InitCashLotteryData();
    void InitCashChanceData();
    void InitOpenPacketDatas();
    void InitRed388CountData();
    void InitRed3100CountData();
    void InitRed3DownRedData();
    void InitRed4CanMultipleWelfareTimeData();
    void InitRed4NoMultipleWelfareTimeData();
    void InitRed6EveryWeekCashTimeData();
    void RefreshOpenPacketRedPoint();

    CountData redRainCountData, cashLotteryData, cashChanceData;
    CountData red388CountData, red3100CountData, red3DownRedData;
    CountData Red4CanMultipleWelfareTimeData, Red4NoMultipleWelfareTimeData, Red6EveryWeekCashData;
    std::vector<std::shared_ptr<CountData>> OpenPacketDatas;  // one for each of the account's packets

    // Withdrawal options and pictures (wallet.cpp).
    void RefreshCanCashList();
    Sprite GetCashSpriteByMoney(double money) const;
    // The callback gets an empty picture when there is none to be had.
    void RefreshHeadIcon(Callback<const Sprite&> callback = {});
    // Hands the picture over as Base64; empty when the download fails.
    void GetHeadStringByUrl(const std::string& url, Callback<const std::string&> callback);

    std::vector<int> canCashList;  // positions in tables().GetCashPage()
    std::string canCashTips;
    bool DTenSignCanCash = false;
    Sprite playerHeadIcon;

    // Task lists and badges (tasks.cpp).
    void RequestEveryDayTaskInfo();
    void RequestAchieveInfo();
    void RequestMomentInfo();
    void RefreshMomentSignRedPoint();
    void Refresh88PlaneRedPoint();
    void Refresh100PlaneRedPoint();

    std::optional<MomentSignTemplate> canSignTemplate;
    int momentCanSignCount = 0;

    // Reports an analytics event. Without parameters it carries the balance and the strategy.
    void DataTracking(const std::string& eventName) const;
    void DataTracking(const std::string& eventName, const services::EventParams& parameters) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // A WeChat or Apple log-in that the host asked for.
    struct ForcedLogin {
        std::optional<int64_t> startMillis;
        Callback<> failAction;
        // False when the last one started less than a second ago.
        bool Start(Callback<> onFail);
    };

    void SendRegister(const std::string& code, LoginType type, Callback<> failAction);
    void AppleLoginCallback(const std::string& token);
    bool AcceptAuthorization(const char* keyPrefix);
    void ReceiveBindWechat(const GCBindWechat& reply);
    void ReceiveLoginMsg(std::shared_ptr<GCNewLogin> data);

    void ReceiveInitModelMsg(const GCInitModel& reply);
    void HandleAutoOpenWindow();
    void InitEnvelopePanel();

    void ReceiveGamePass(const GCGamePass& reply);
    void UpdateWithdrawalGuide(const GCGamePass& reply);
    void OpenPassReward(const GCGamePass& reply);
    void CheckGamePassOpenWindow();

    void CheckShowCPImage(WindowBase& window);
    void RefreshCountData(const CountData& countdown);

    void RequestTaskList(int kind);
    void ReceiveTaskList(const GCRed2Task& reply);
    void RefreshTaskRedPoint();

    static inline PerRun<Weak<GlobalRedPacketManager>> instance_;

    std::vector<Sprite> cashSprites;
    ForcedLogin wechatLogin_, appleLogin_;
    std::optional<int64_t> lastSendInitModelTime;
    bool isLoginShowGoalTips = false;
    double showCPImageCount = 0;  // seconds towards the next image interstitial
};

// The controller. Before Init, and while the program ends, it is an idle one that is never logged in.
GlobalRedPacketManager& controller();

}  // namespace reward
