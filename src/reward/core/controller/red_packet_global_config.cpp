#include "reward/core/controller/red_packet_global_config.h"

#include <set>

#include "framework/config/app_config.h"
#include "reward/core/core.h"
#include "reward/core/net/network_manager.h"
#include "reward/core/services/tips_manager.h"

namespace reward {
namespace {

constexpr float kLoginRetrySeconds = 1;
constexpr int kAdCountDelaySeconds = 1;

struct LayerState {
    std::shared_ptr<RedPacketListener> listener;
    RedPacketListener absentHost;
    std::shared_ptr<const RedPacketConfig> defaults = std::make_shared<RedPacketConfig>();
    RedPacketOptions options{.WeChatAppId = framework::AppConfig::Instance().wxAppId};
    RedPacketTexts texts;
    std::string serverUrl;
    std::set<std::string> retriesDue;  // by reply name
};

PerRun<LayerState> layer;

void HandleNetworkFailure(CGBase& request) {
    RedPacketGlobalConfig::ShowTips("网络连接失败!");
    if (!request.IsLoginMsg()) return;
    if (controller().NeedWeChatLogin()) return host().WeChatLoginFail();
    // One retry of a kind is enough: during an outage every further request would add an endless chain.
    if (!layer->retriesDue.insert(request.GetReceiveType()).second) return;
    tween::Delay(controller(), kLoginRetrySeconds, [request = request.shared_from_this()] {
        layer->retriesDue.erase(request->GetReceiveType());
        request->SendMessage();
    }).IgnoreTimeScale();
}

// A switch reads as on while there is no host to ask.
bool SwitchIsOn(bool RedPacketConfig::*setting) {
    return !layer->listener || settings().get()->*setting;
}

}  // namespace

RedPacketListener& host() {
    return layer->listener ? *layer->listener : layer->absentHost;
}

RedPacketTexts& texts() {
    return layer->texts;
}

void RedPacketGlobalConfig::InitConfig(std::shared_ptr<RedPacketListener> listener) {
    if (layer->listener || !listener) return;
    layer->listener = std::move(listener);
    auto addresses = settings()->redPacketServerUrl;
    std::erase(addresses, "");
    if (!addresses.empty()) {
        layer->serverUrl = addresses[Rt().random().Range(0, static_cast<int>(addresses.size()))];
    } else if (settings()->isOpenRedEnvelope) {
        LogError("No reward server is configured: rewards are off");
    }
    auto& transport = RedPacketNetworkManager::Instance();
    transport.errorHandlerAction.AddEventHandler(controller(), &HandleNetworkFailure);
    transport.Init(controller());
    controller().LoadConfig();
}

std::shared_ptr<RedPacketListener> RedPacketGlobalConfig::GetRedPacketListener() {
    return layer->listener;
}

std::shared_ptr<const RedPacketConfig> RedPacketGlobalConfig::redPacketConfig() {
    auto config = host().GetRedPacketConfig();
    return config ? config : layer->defaults;
}

RedPacketOptions& RedPacketGlobalConfig::options() {
    return layer->options;
}

const std::string& RedPacketGlobalConfig::serverUrl() {
    return layer->serverUrl;
}

std::string RedPacketGlobalConfig::ApplicationName() {
    const std::string& name = options().applicationName;
    return name.empty() ? framework::AppConfig::Instance().identifier : name;
}

bool RedPacketGlobalConfig::isOpenSDK() {
    return !layer->listener || (settings()->isOpenRedEnvelope && !serverUrl().empty());
}

bool RedPacketGlobalConfig::isOpenLottery() {
    return SwitchIsOn(&RedPacketConfig::red2_isOpenLottery);
}

bool RedPacketGlobalConfig::isOpenSign() {
    return SwitchIsOn(&RedPacketConfig::red2_isOpenSign);
}

bool RedPacketGlobalConfig::isOpenRedRain() {
    return SwitchIsOn(&RedPacketConfig::red2_isOpenRedRain);
}

bool RedPacketGlobalConfig::isOpenNativeAD() {
    return host().isOpenNativeAD();
}

bool RedPacketGlobalConfig::HaveGold() {
    return IsStrategy("B") && settings()->red2_HaveGold;
}

bool RedPacketGlobalConfig::IsTaskOpen() {
    return settings()->isOpenTask && CGBase::GetPlayerTotalMoney() < settings()->taskOpenCashLimit;
}

bool RedPacketGlobalConfig::Red388IsOpen() {
    return controller().isLoginSuccess && settings()->red3_isOpen88Plane &&
           GCRegister::Instance->HasSubModule(GCRegister::red388Mode);
}

bool RedPacketGlobalConfig::Red388IsLock() {
    return account().playerLevel < GCRegister::Instance->unlockSingleDraw.aDrawUnlockLevel;
}

bool RedPacketGlobalConfig::Red388IsUseOver() {
    return account().todayUsedSingleACount >= tables().constants.maxSingle88DrawCount;
}

bool RedPacketGlobalConfig::Red3100WindowIsOpen() {
    return settings()->red3_isOpen100Plane && GCRegister::Instance->HasSubModule(GCRegister::red3100Mode);
}

bool RedPacketGlobalConfig::Red3100WindowIsLock() {
    return account().totalPassCount < GCRegister::Instance->unlockSingleDraw.bDrawUnlockLevel;
}

bool RedPacketGlobalConfig::Red3100WindowIsOverDue() {
    return account().singleBDrawRemainTime == 0;
}

bool RedPacketGlobalConfig::Red3100WindowIsUseOver() {
    return account().todayUsedSingleBCount >= tables().constants.GetMax100DrawCount();
}

void RedPacketGlobalConfig::ShowTips(const std::string& text) {
    if (auto* tips = RedPacketTipsManager::Instance()) return tips->ShowTips(text);
    LogInfo(text);
}

void RedPacketGlobalConfig::OpenTipsWindow(std::string text, std::string button, Action closeAction) {
    UI().OpenUI("Red2TipsWindow", std::make_shared<Red2TipsWindowParameterBase>(
                                      std::move(text), std::move(button), std::move(closeAction)));
}

void RedPacketGlobalConfig::OpenTaskWindow() {
    UI().OpenUI(IsStrategy("D") ? "Red4SmallTaskWindow" : "Red2TaskWindow");
}

void RedPacketGlobalConfig::HandleFangChenMi() {
    if (!options().isSelfHandleFangChenMi) return;
    GCRegister::Instance->indulgeState = true;
    UI().OpenUI("RedPacketFangChenMiWindow");
}

bool RedPacketGlobalConfig::ShowRewardAD(const std::string& position, Callback<const ads::AdInfo&> onClose,
                                         bool needTips, bool needCount) {
    ads::AdShowListener listener;
    listener.onCloseListener +=
        [onClose](const std::string&, const ads::AdInfo* ad) { onClose(ad ? *ad : ads::AdInfo{}); };
    return ShowRewardAD(position, std::move(listener), needTips, needCount);
}

bool RedPacketGlobalConfig::ShowRewardAD(const std::string& position, ads::AdShowListener listener,
                                         bool needTips, bool needCount) {
    if (layer->listener) {
        if (controller().CheckADTips() || controller().CheckCertificationTips()) return false;
        if (needCount) {
            listener.onCloseListener += [needTips](const std::string&, const ads::AdInfo* ad) {
                CGADCount::SendStaticMessage(ad ? ad->price : 0, needTips, kAdCountDelaySeconds,
                                             CGADCount::kRewardedVideo);
            };
        }
    }
    return host().ShowRewardAD(position, std::move(listener), needTips);
}

bool RedPacketGlobalConfig::ShowInterstitialAD(const std::string& position, Callback<> onClose) {
    ads::AdShowListener listener;
    listener.onCloseListener += [onClose](const std::string&, const ads::AdInfo*) { onClose(); };
    return ShowInterstitialAD(position, std::move(listener));
}

bool RedPacketGlobalConfig::ShowInterstitialAD(const std::string& position, ads::AdShowListener listener) {
    return host().ShowInterstitialAD(position, std::move(listener));
}

}  // namespace reward
