#include "services/bridge/wechat_component.h"

#include "engine/core/parse.h"
#include "engine/scene/node.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

constexpr const char* kLoginMessage = "LoginCallback";
constexpr const char* kPayMessage = "WechatPayCallback";
constexpr const char* kShareImageMessage = "ShareImage_Callback";
constexpr const char* kShareWebPageMessage = "ShareWebPage_Callback";

constinit engine::PerRun<engine::Weak<WeChatComponent>> instance;

// Takes the callback by value, since it may replace itself.
template <class T>
void Answer(std::function<void(T)> callback, std::type_identity_t<T> value) {
    if (callback) callback(value);
}

void LogShareResult(const std::string& code, const char* shared, const char* cancelled) {
    if (code == "ERR_OK") engine::LogInfo(shared);
    if (code == "ERR_AUTH_DENIED" || code == "ERR_USER_CANCEL") engine::LogInfo(cancelled);
}

}  // namespace

WeChatComponent* WeChatComponent::Instance() {
    return instance->get();
}

void WeChatComponent::OnCreate() {
    if (*instance) return node().Destroy();
    *instance = this;
    WXAppID = App().wxAppId;
    Init(node().name);
}

void WeChatComponent::Init(const std::string& objName) {
    engine::LogInfo(objName);
    WeChatCallObjName = objName;
    RegisterAppWechat();
}

void WeChatComponent::RegisterAppWechat() {
    if (!std::exchange(isRegisterToWechat, true)) CallPlugin(plugins::kWeChat, "WechatInit", {WXAppID});
}

bool WeChatComponent::IsWechatInstalled() const {
    return OrNothing(
        [] { return engine::Rt().native().Plugin(plugins::kWeChat)->Call("IsWechatInstalled").AsBool(); });
}

void WeChatComponent::WeChatLogin(const std::string& state, TextCallback callBack) {
    WeChatLoginResultCallback = std::move(callBack);
    CallPlugin(plugins::kWeChat, "LoginWechat", {WXAppID, state, WeChatCallObjName, kLoginMessage});
}

void WeChatComponent::sendAuthReq(const std::string&, TextCallback) {
    Red2AndroidUtils::Instace().ShowTips("请先安装微信");
}

void WeChatComponent::WeChatPay(const std::string& appid, const std::string& mchid,
                                const std::string& prepayid, const std::string& noncestr,
                                const std::string& timestamp, const std::string& sign) {
    CallPlugin(plugins::kWeChat, "WeChatPayReq",
               {appid, mchid, prepayid, noncestr, timestamp, sign, WeChatCallObjName, kPayMessage});
}

void WeChatComponent::WeChatShare_WebPage(int scene, const std::string& url, const std::string& title,
                                          const std::string& content, const engine::NativeBytes& thumb) {
    CallPlugin(plugins::kWeChat, "WXShareWebPage",
               {scene, url, title, content, thumb, WeChatCallObjName, kShareWebPageMessage});
}

void WeChatComponent::WeChatShare_Image(int scene, const engine::NativeBytes& imgData,
                                        const engine::NativeBytes& thumbData) {
    CallPlugin(plugins::kWeChat, "WXShareImage",
               {scene, imgData, thumbData, WeChatCallObjName, kShareImageMessage});
}

bool WeChatComponent::OnMessage(std::string_view method, const std::string& text) {
    if (method == kLoginMessage) {
        Answer(WeChatLoginResultCallback, text);
    } else if (method == kShareImageMessage) {
        LogShareResult(text, "分享成功", "用户取消分享");
        Answer(weChatShareImageCallback, text);
    } else if (method == kShareWebPageMessage) {
        LogShareResult(text, "wx:网页分享成功", "wx:用户取消分享网页");
        Answer(weChatShareWebPageCallback, text);
    } else if (method == kPayMessage) {
        WechatPayCallback(text);
    } else {
        return false;
    }
    return true;
}

void WeChatComponent::WechatPayCallback(const std::string& retCode) {
    const auto state = engine::ParseNumber<int>(retCode);
    if (!state) {
        engine::LogError("Unreadable WeChat payment result: " + retCode);
        return;
    }
    if (*state == 0) engine::LogInfo("支付成功");
    if (*state == -1) engine::LogInfo("支付失败");
    if (*state == -2) engine::LogInfo("支付取消");
    Answer(weChatPayCallback, *state);
}

}  // namespace services
