#pragma once

// The reward layer's link to its host: start-up, settings, toasts and adverts. All of it works without a
// host.

#include <vector>

#include "reward/core/controller/red_packet_listener.h"
#include "reward/core/controller/red_packet_texts.h"
#include "reward/core/net/callback.h"

namespace reward {

// The host, or one with the default behaviour while there is none.
RedPacketListener& host();

// What a host may set before InitConfig.
struct RedPacketOptions {
    std::vector<std::string> SDKSupportUserType = {"A", "B", "C", "D", "E", "F"};
    std::string WeChatAppId;
    std::string yinsizhenceUrl;   // the privacy policy
    std::string yonghuxieyiUrl;   // the user agreement
    std::string applicationName;  // empty: the package identifier
    bool red5AutoOpenPacket = false;
    bool IsNeedTriggerRed = false;
    int maxPlayerMoney = 200;
    int moneyToGoldRate = 10000;
    bool isSelfHandleFangChenMi = true;
    Callback<> open888WindowAction, close888WindowAction;
};

class RedPacketGlobalConfig {
public:
    static constexpr const char* UI_PATH = "UI/";

    // Starts the layer, once for each run. Without a server address, rewards stay off.
    static void InitConfig(std::shared_ptr<RedPacketListener> listener);
    static std::shared_ptr<RedPacketListener> GetRedPacketListener();  // null before InitConfig
    static std::shared_ptr<const RedPacketConfig> redPacketConfig();   // never null
    static RedPacketOptions& options();
    static const std::string& serverUrl();
    static std::string ApplicationName();

    static bool isOpenSDK();
    static bool isOpenLottery();
    static bool isOpenSign();
    static bool isOpenRedRain();
    static bool isOpenNativeAD();
    static bool HaveGold();
    static bool IsTaskOpen();

    static bool Red388IsOpen();
    static bool Red388IsLock();
    static bool Red388IsUseOver();
    static bool Red3100WindowIsOpen();
    static bool Red3100WindowIsLock();
    static bool Red3100WindowIsOverDue();
    static bool Red3100WindowIsUseOver();

    static void ShowTips(const std::string& text);
    // Opens Red2TipsWindow. An empty button text keeps the template's.
    static void OpenTipsWindow(std::string text, std::string button = {}, engine::Action closeAction = {});
    static void OpenTaskWindow();
    static void HandleFangChenMi();

    // False when no advert is shown, and then nothing is called back. With needCount the server is told of
    // the advert. The short form gets zeros for an advert without a revenue record:
    //
    //     ShowRewardAD("Sign", {*this, [this](const ads::AdInfo& ad) { Claim(ad.price); }}, true, true);
    static bool ShowRewardAD(const std::string& position, Callback<const ads::AdInfo&> onClose, bool needTips,
                             bool needCount);
    static bool ShowRewardAD(const std::string& position, ads::AdShowListener listener, bool needTips,
                             bool needCount);
    static bool ShowInterstitialAD(const std::string& position, Callback<> onClose = {});
    static bool ShowInterstitialAD(const std::string& position, ads::AdShowListener listener);

    static void ReLogin() { host().OnReLogin(); }
    static void OnGamePassClick() { host().OnGamePassClick(); }
    static void OnGamePassOpen(bool isSuccess) { host().OnGamePassOpen(isSuccess); }
    static void OnMoneyChange() { host().OnMoneyChange(); }
    static void OnGoldChange() { host().OnGoldChange(); }
    static void OnGoalTipsWindowClose() { host().OnGoalTipsWindowCLose(); }
};

// The host's settings as they are now: settings()->isOpenTask.
inline std::shared_ptr<const RedPacketConfig> settings() {
    return RedPacketGlobalConfig::redPacketConfig();
}

}  // namespace reward
