/*
 * Registers native objects that answer log-in, share, payment and captcha requests according to
 * the phone's settings. Each request passes through Pretend, which throws for an absent service,
 * or else shows a toast and picks the reply. WeChat and captcha replies are posted as a message to
 * a named object, while Apple's go to the proxy that came with the call. The settings are read
 * during each call, so a change to them needs no new registration.
 */
#include "desktop/login_plugins.h"

#include "desktop/phone.h"
#include "desktop/toast.h"
#include "engine/io/crypto.h"
#include "services/bridge/apple_login_component.h"
#include "services/bridge/plugin_names.h"
#include "services/bridge/verify_code_sdk.h"
#include "services/bridge/wechat_component.h"

namespace desktop {
namespace {

namespace plugins = services::plugins;
using engine::NativeArgs;
using engine::Rt;
using services::AppleLoginComponent;
using services::WeChatComponent;

constexpr int kAppleCanceled = 1001;
constexpr int kAppleFailed = 1004;

const PhoneSettings& Settings() {
    return Phone::Instance().settings;
}

// The same for every log-in, so that this device keeps its account.
std::string Identity(const std::string& service) {
    // The service is hashed along with the device's id, so one device has unrelated identities for
    // different services. The result is the service's name, a dash and 32 hex digits.
    return service + "-" + engine::Md5Hex(Rt().native().device().uniqueId + service);
}

// Tells the player what is pretended, and picks the reply that goes with the answer.
std::string Pretend(const std::string& action, Answer answer, std::string success = {},
                    std::string refusal = {}, std::string cancellation = {}) {
    // Absent has to be dealt with before the look-ups: its index is 3, and the arrays hold only
    // the replies for Succeed, Refuse and Cancel, in the order of the enum. The throw also keeps
    // the caller from posting an answer.
    if (answer == Answer::Absent) throw engine::NativeError(action + " is not available");
    const auto index = static_cast<size_t>(answer);
    Toast::Show("（模拟）" + action + std::array{"成功", "失败", "已取消"}.at(index));
    return std::array{success, refusal, cancellation}.at(index);
}

// Every WeChat request ends in the object and the message that take its answer.
void AnswerWeChat(const NativeArgs& args, std::string text) {
    // Counted from the end because the requests differ in what comes before: with five arguments,
    // the object is number 3 and the message number 4, from zero.
    Rt().native().Post(args.at(args.size() - 2).AsString(), args.at(args.size() - 1).AsString(),
                       std::move(text));
}

void RegisterWeChat(engine::Native& native) {
    const auto share = [](const NativeArgs& args) {
        AnswerWeChat(args,
                     Pretend("微信分享", Settings().weChat, "ERR_OK", "ERR_AUTH_DENIED", "ERR_USER_CANCEL"));
    };
    engine::NativeObject& weChat = native.Register(plugins::kWeChat);
    Phone::DefineRecorded(weChat, {"WechatInit"});
    weChat.Define("IsWechatInstalled", [] { return Settings().weChat != Answer::Absent; });
    weChat.Define("WXShareWebPage", share).Define("WXShareImage", share);
    weChat.Define("LoginWechat", [](const NativeArgs& args) {
        AnswerWeChat(args, Pretend("微信授权", Settings().weChat, Identity("wechat"),
                                   WeChatComponent::kLoginDenied, WeChatComponent::kLoginCancelled));
    });
    weChat.Define("WeChatPayReq", [](const NativeArgs& args) {
        AnswerWeChat(args, Pretend("微信支付", Settings().weChat, "0", "-1", "-2"));
    });
}

void RegisterCaptcha(engine::Native& native) {
    // Shared by the two methods below. InitEngineCallBack has to come before showView, which takes
    // the address of its answer from here.
    const auto receiver = std::make_shared<NativeArgs>();  // the object's name and the message
    engine::NativeObject& captcha = native.Register(plugins::kCaptcha);
    captcha.Define("InitEngineCallBack", [receiver](const NativeArgs& args) { *receiver = args; });
    captcha.Define("showView", [receiver] {
        // Only success brings a ticket, a new one each time. A refused or cancelled check is
        // posted in the same form, with the ticket left empty.
        const services::CaptchaData result{
            .randstr = "desktop", .ticket = Pretend("安全验证", Settings().captcha, engine::NewGuid())};
        Rt().native().Post(receiver->at(0).AsString(), receiver->at(1).AsString(), engine::ToJson(result));
    });
}

void AnswerApple(const engine::NativeRef& proxy) {
    const Answer answer = Settings().apple;
    // Called before the branches for its toast and its throw: Absent never gets past this line, so
    // the last branch below stands for Refuse alone. The token is used only on success.
    const std::string token = Pretend("Apple 登录", answer, Identity("apple"));
    if (answer == Answer::Succeed) {
        // The user's id is the one that getCredentialState compares with later, so both must be
        // made from the same "apple-user". The token travels as bytes, not as text.
        Rt().native().PostToProxy(proxy, "onCredential",
                                  {AppleLoginComponent::kAppleIdCredential, Identity("apple-user"),
                                   engine::NativeBytes(token.begin(), token.end())});
    } else if (answer == Answer::Cancel) {
        Rt().native().PostToProxy(proxy, "onError", {kAppleCanceled, "Canceled", "The player cancelled."});
    } else {
        Rt().native().PostToProxy(proxy, "onError", {kAppleFailed, "Failed", "The sign-in was refused."});
    }
}

void RegisterApple(engine::Native& native) {
    engine::NativeObject& apple = native.Register(plugins::kAppleAuth);
    apple.Define("isSupported", [] { return Settings().apple != Answer::Absent; });
    // The proxy is the second argument here, but the first in quickLogin.
    apple.Define("loginWithAppleId", [](const NativeArgs& args) { AnswerApple(args.at(1).AsObject()); });
    apple.Define("quickLogin", [](const NativeArgs& args) { AnswerApple(args.at(0).AsObject()); });
    apple.Define("getCredentialState", [](const NativeArgs& args) {
        using State = AppleLoginComponent::CredentialState;
        State state = Settings().apple == Answer::Refuse ? State::Revoked : State::Authorized;
        // Comes last so that it overrides the line above: an unknown user is NotFound even when
        // the settings refuse, and only this device's own user can be Revoked or Authorized.
        if (args.at(0).AsString() != Identity("apple-user")) state = State::NotFound;
        Rt().native().PostToProxy(args.at(1).AsObject(), "onState", {static_cast<int>(state)});
    });
}

}  // namespace

void RegisterLoginPlugins(engine::Native& native) {
    RegisterWeChat(native);
    RegisterCaptcha(native);
    RegisterApple(native);
}

}  // namespace desktop
