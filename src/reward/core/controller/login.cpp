// Log-in: the register request, the WeChat and Apple authorisations that may precede it, and the adoption of
// the account that it answers with. Codes and tokens are never logged.

#include "engine/io/prefs.h"
#include "framework/util/game_utils.h"
#include "reward/core/core.h"
#include "reward/core/window_hooks.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/bridge/apple_login_component.h"
#include "services/bridge/wechat_component.h"

namespace reward {
namespace {

using Config = RedPacketGlobalConfig;
using services::WeChatComponent;

constexpr const char* WechatLoginKey = "WechatLoginKey_";
constexpr const char* AppleLoginKey = "AppleLoginKey_";
constexpr const char* kWeChatState = "kvtm";
constexpr int64_t kForcedLoginIntervalMillis = 1000;

// An authorisation is remembered apart for rewards on and rewards off.
std::string AuthorizedKey(const char* prefix) {
    return prefix + std::string(Config::isOpenSDK() ? "True" : "False");
}

bool WasAuthorized(const char* prefix) {
    return Rt().prefs().GetInt(AuthorizedKey(prefix)) != 0;
}

void StoreStrategy(const GCRegister& reply) {
    CGBase::SetUserStrategy(reply.userType);
    services::DataTrackingManager::Instance().userSet(
        {{"userType", reply.userType}, {"subUserType", reply.sub_user_type}});
    Rt().prefs().SetString(framework::GameUtils::CommonUtils_UserType, reply.userType);
    Rt().prefs().SetString(framework::GameUtils::CommonUtils_SubUserType, reply.sub_user_type);
}

}  // namespace

void GlobalRedPacketManager::LoadConfig() {
    if (!Config::isOpenSDK()) return;
    isInit = true;
    UI().AddOpenAction({*this, &GlobalRedPacketManager::CheckShowCPImage});
    if (!isLoginSuccess && !NeedWeChatLogin()) SendLoginMsg();
}

bool GlobalRedPacketManager::isOldPacketPlayer() {
    return IsStrategy("A") || (CGBase::UserStrategy().empty() && CGBase::UserId() != 0);
}

bool GlobalRedPacketManager::NeedWeChatLogin() const {
    if (!Config::GetRedPacketListener()) {
        LogError("??");
        return false;
    }
    const bool wanted = Config::isOpenSDK() ? settings()->isForceWechatLogin
                                            : !WasAuthorized(WechatLoginKey) && !WasAuthorized(AppleLoginKey);
    return wanted && CGBase::UserId() == 0;
}

void GlobalRedPacketManager::SendLoginMsg() {
    if (isOldPacketPlayer()) CGBase::SetUserStrategy(GCRegister::ORIGINAL_USER);
    SendRegister({}, LoginType::wechat, {});
}

void GlobalRedPacketManager::SendRegister(const std::string& code, LoginType type, Callback<> failAction) {
    CGRegister::Send(code, type)
        ->AddMessageEvent(*this, &GlobalRedPacketManager::ChoseStrategy)
        ->AddErrorAction(std::move(failAction));
}

bool GlobalRedPacketManager::ForcedLogin::Start(Callback<> onFail) {
    const int64_t now = Rt().clock().NowMillis();
    // A clock that was set back must not lock the button.
    if (startMillis && std::abs(now - *startMillis) < kForcedLoginIntervalMillis) return false;
    startMillis = now;
    failAction = std::move(onFail);
    return true;
}

void GlobalRedPacketManager::ForceWeChatLogin(Callback<> failAction) {
    if (!wechatLogin_.Start(std::move(failAction))) return;
    DataTracking("ForceWeChatLogin");
    auto* wechat = WeChatComponent::Instance();
    if (!wechat) return wechatLogin_.failAction();
    if (wechat->IsWechatInstalled()) {
        wechat->WeChatLogin(kWeChatState);
    } else {
        wechat->sendAuthReq(kWeChatState);
    }
}

void GlobalRedPacketManager::LoginCallback(const std::string& answer) {
    if (account().isBindWX()) return;
    if (answer.empty() || answer == WeChatComponent::kLoginDenied ||
        answer == WeChatComponent::kLoginCancelled) {
        LogInfo("微信登录," + answer);
        Config::OpenTipsWindow("微信绑定失败");
        DataTracking("WechatLogin Fail");
        return wechatLogin_.failAction();
    }
    if (!AcceptAuthorization(WechatLoginKey)) return;
    UI().CloseUI("Red2BindWXWindow");
    LogInfo("微信登录,用户已授权:");
    if (isLoginSuccess) {
        CGBindWechat::Send(answer)->AddMessageEvent(*this, &GlobalRedPacketManager::ReceiveBindWechat);
    } else {
        SendRegister(answer, LoginType::wechat, wechatLogin_.failAction);
    }
    DataTracking("WechatLoginSuccess");
}

void GlobalRedPacketManager::ReceiveBindWechat(const GCBindWechat& reply) {
    account().bindIcon = reply.bindIcon;
    isRelogin = true;
    // A reply that names no account must not make the player forget their own.
    if (reply.oldUserId != 0) CGBase::SetUserId(reply.oldUserId);
    SendLoginMsg();
}

void GlobalRedPacketManager::ForceAppleLogin(Callback<> failAction) {
    if (!appleLogin_.Start(std::move(failAction))) return;
    DataTracking("ForceAppleLogin");
    auto& apple = services::AppleLoginComponent::Instance();
    if (!apple.IsCurrentPlatformSupported()) {
        Config::OpenTipsWindow("不支持此平台");
        return appleLogin_.failAction();
    }
    apple.SignInWithApple(WhileAlive(*this, &GlobalRedPacketManager::AppleLoginCallback));
}

void GlobalRedPacketManager::AppleLoginCallback(const std::string& token) {
    if (token.empty()) {
        LogInfo("Apple登录,");
        Config::OpenTipsWindow("Apple绑定失败");
        DataTracking("AppleLogin Fail");
        return appleLogin_.failAction();
    }
    if (!AcceptAuthorization(AppleLoginKey) || account().isBindAppleId()) return;
    LogInfo("Apple登录,用户已授权:");
    if (!isLoginSuccess) SendRegister(token, LoginType::apple, appleLogin_.failAction);
    DataTracking("IOSLoginSuccess");
}

// False when that was all there is to do: with rewards off, the authorisation is the whole log-in.
bool GlobalRedPacketManager::AcceptAuthorization(const char* keyPrefix) {
    Rt().prefs().SetInt(AuthorizedKey(keyPrefix), 1);
    if (Config::isOpenSDK()) return true;
    host().onInitSuccess(nullptr);
    return false;
}

void GlobalRedPacketManager::ChoseStrategy(const GCRegister& reply) {
    GCRegister::Instance = reply;
    if (!reply.failTips.empty()) return Config::OpenTipsWindow(reply.failTips, "确定", [] { Rt().Quit(); });
    if (CheckADTips() || CheckCertificationTips()) return;
    if (reply.indulgeState) Config::HandleFangChenMi();

    isLoginSuccess = true;
    StoreStrategy(reply);
    InitStrategy();
    if (settings()->isOpenCertification && GCRegister::Instance->gcNewLoginData()->identity == 0) {
        UI().OpenUI("CertificationWindow");
    }
}

bool GlobalRedPacketManager::CheckADTips() {
    const std::string& notice = GCRegister::Instance->adTips;
    if (notice.empty()) return false;
    Config::OpenTipsWindow(notice, "确定");
    return true;
}

bool GlobalRedPacketManager::CheckCertificationTips() {
    const auto data = GCRegister::Instance->gcNewLoginData();
    if (!data) return true;
    if (data->certificationTips.empty()) return false;
    UI().OpenUI("CertificationTipsWindow",
                std::make_shared<Red2TipsWindowParameterBase>(data->certificationTips, "确定"));
    return true;
}

void GlobalRedPacketManager::InitStrategy() {
    if (IsStrategy("BCDEF")) {
        if (auto data = GCRegister::Instance->gcNewLoginData()) ReceiveLoginMsg(std::move(data));
    } else if (IsStrategy("A")) {
        // Also without a panel yet, for the Show that brings one.
        GCLogin::Instance = GCRegister::Instance->gcLoginData();
        if (isShow) return Show();
        InitEnvelopePanel();
    }
}

void GlobalRedPacketManager::ReceiveLoginMsg(std::shared_ptr<GCNewLogin> data) {
    gcNewLogin = data;
    // The identity comes first: refreshing the badges already asks for the tables.
    CGBase::SetUserId(data->id);
    CGBase::SetPlayerToken(data->token);
    CGBase::SetUserMaxPassNum(data->maxPassId);
    data->RefreshData();
    if (!isInitModels || isRelogin) SendInitModelMsg();

    InitCashChanceData();
    if (data->surplusCashDrawTime > 0) InitCashLotteryData();
    InitRed4CanMultipleWelfareTimeData();
    InitRed4NoMultipleWelfareTimeData();
    RefreshHeadIcon();

    LoginDataEvent->BroadCastEvent();
    if (isRelogin) Config::ReLogin();
    host().onInitSuccess(data.get());
    if (isShow) Show();
    data->SetCurrentMoney(data->currentMoney, true);
    RefreshCanCashList();
    UI().RefreshAllData();
    data->SetRedPoint(data->redPoint);
}

}  // namespace reward
