#include "services/bridge/apple_login_component.h"

#include <fmt/format.h>

#include "engine/io/prefs.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"

namespace services {
namespace {

using engine::NativeArgs;
using engine::NativeObject;
using engine::Rt;

constexpr const char* kListenerInterface = "AppleAuthListener";
constexpr int kIncludeFullName = 1;
constexpr int kIncludeEmail = 2;

// False for a credential that is no Apple ID.
bool RememberUser(const NativeArgs& credential) {
    if (credential.at(0).AsString() != AppleLoginComponent::kAppleIdCredential) return false;
    Rt().prefs().SetString(AppleLoginComponent::kUserIdKey, credential.at(1).AsString());
    return true;
}

void Warn(const std::string& opening, const NativeArgs& error) {
    engine::LogWarning(fmt::format("{} {} {}", opening, error.at(1).AsString(), error.at(2).AsString()));
}

}  // namespace

void AppleLoginComponent::AwakeValidly() {
    if (IsCurrentPlatformSupported()) {
        appleAuthManager = OrNothing([] { return Rt().native().Plugin(plugins::kAppleAuth); });
    } else {
        engine::LogInfo("不支持当前平台");
    }
}

bool AppleLoginComponent::IsCurrentPlatformSupported() const {
    return Rt().native().HasClass(plugins::kAppleAuth) &&
           OrNothing([] { return Rt().native().Call(plugins::kAppleAuth, "isSupported").AsBool(); });
}

void AppleLoginComponent::SignInWithApple(std::function<void(const std::string&)> call) {
    if (!call) call = [](const std::string&) {};
    NativeObject proxy(kListenerInterface);
    proxy.Define("onCredential", [call](const NativeArgs& credential) {
        if (!RememberUser(credential)) return;
        const engine::NativeBytes token = credential.at(2).AsBytes();
        call(std::string(token.begin(), token.end()));
    });
    proxy.Define("onError", [call](const NativeArgs& error) {
        Warn(fmt::format("error Code=={}==Sign in with Apple failed", error.at(0).AsInt()), error);
        call("");
    });
    if (!Request("loginWithAppleId", {kIncludeFullName | kIncludeEmail}, proxy)) call("");
}

void AppleLoginComponent::CheckCredentialStatusForUserId(const std::string& appleUserId) {
    NativeObject proxy(kListenerInterface);
    proxy.Define("onState", [](const NativeArgs& args) {
        const auto state = static_cast<CredentialState>(args.at(0).AsInt());
        if (state == CredentialState::Revoked || state == CredentialState::NotFound) {
            Rt().prefs().DeleteKey(kUserIdKey);
        }
    });
    proxy.Define("onError",
                 [](const NativeArgs& error) { Warn("Error while trying to get credential state", error); });
    Request("getCredentialState", {appleUserId}, proxy);
}

void AppleLoginComponent::AttemptQuickLogin() {
    NativeObject proxy(kListenerInterface);
    proxy.Define("onCredential", &RememberUser);
    proxy.Define("onError", [](const NativeArgs& error) { Warn("Quick Login Failed", error); });
    Request("quickLogin", {}, proxy);
}

bool AppleLoginComponent::Request(const char* method, NativeArgs args, const NativeObject& proxy) {
    args.emplace_back(std::make_shared<NativeObject>(proxy));
    return appleAuthManager && engine::RunGuarded([&] { appleAuthManager->Call(method, args); });
}

}  // namespace services
