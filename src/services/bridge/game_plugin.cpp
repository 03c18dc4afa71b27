#include "services/bridge/game_plugin.h"

#include <fmt/format.h>

#include "services/bridge/device.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

engine::Native& Native() {
    return engine::Rt().native();
}

std::string LogIdentifier(const char* label, std::string value) {
    engine::LogInfo(fmt::format("{}==={}", label, Mention(value)));
    return value;
}

std::string LogFact(const char* label, std::string value) {
    engine::LogInfo(fmt::format("{}==={}", label, value));
    return value;
}

std::optional<std::string> AskGamePlugin(const char* method, const char* label) {
    try {
        return LogFact(label, Native().Plugin(plugins::kGame)->Call(method).AsString());
    } catch (const std::exception& error) {
        engine::LogInfo(fmt::format("{} Error{}", method, error.what()));
        return std::nullopt;
    }
}

int ConvertLength(const char* method, int length) {
    return OrNothing([&] { return Native().Plugin(plugins::kGame)->Call(method, {length}).AsInt(); });
}

}  // namespace

float GamePlugin::screenBoundsWidth() {
    return engine::Rt().screenSize().x;
}

float GamePlugin::screenBoundsHeight() {
    return engine::Rt().screenSize().y;
}

void GamePlugin::showCommentPrompt() {
    CallPlugin(plugins::kWebView, "ShowComment");
}

void GamePlugin::showUpdatePrompt(bool, const std::string& title, const std::string&,
                                  const std::string& updateURL) {
    openWebView(updateURL, title);
}

void GamePlugin::openWebView(const std::string& url, const std::string& title) {
    CallPlugin(plugins::kWebView, "openWebView", {url, title});
}

void GamePlugin::ShowTips(const std::string& s, int type, bool isDebug) {
    if (isDebug || RemoteSwitch(&framework::IGameConfig::shouldOpenNativeTips)) {
        CallPlugin(plugins::kGame, "ShowTips", {s, type});
    }
}

engine::NativeRef GamePlugin::getApplicationContext() {
    return OrNothing([] { return Native().Activity()->Call("getApplicationContext").AsObject(); });
}

std::string GamePlugin::GetIMEI() {
    const engine::NativeRef context = getApplicationContext();
    if (!context) return {};
    return OrNothing([&] {
        const auto service = Native().Class(plugins::kContext)->Field("TELEPHONY_SERVICE");
        const auto telephony = context->Call("getSystemService", {service}).AsObject();
        return LogIdentifier("IMEI", telephony->Call("getDeviceId").AsString());
    });
}

std::string GamePlugin::GetOAID() {
    return OrNothing([] { return LogIdentifier("OAID", Native().Activity()->Call("GetOAID").AsString()); });
}

std::string GamePlugin::GetAndroidID() {
    return LogIdentifier("AndroidID", DeviceUtils::getDeviceIdfa());
}

std::string GamePlugin::GetLanguage() {
    return AskGamePlugin("GetLanguage", "language").value_or("");
}

std::string GamePlugin::GetCountry() {
    return AskGamePlugin("GetCountry", "Country").value_or("");
}

std::string GamePlugin::GetOSVersion() {
    return AskGamePlugin("GetOSVersion", "OSVersion").value_or(Native().device().operatingSystem);
}

std::string GamePlugin::getAndroidMetaData(const std::string& key) {
    return OrNothing([&] { return Native().Call(plugins::kGame, "getAndroidMetaData", {key}).AsString(); });
}

std::string GamePlugin::GetSystemCopy() {
    return Native().ClipboardText();
}

int GamePlugin::Dp2Px(int dp) {
    return ConvertLength("Dp2Px", dp);
}

int GamePlugin::Px2Dp(int px) {
    return ConvertLength("Px2Dp", px);
}

Red2AndroidUtils& Red2AndroidUtils::Instace() {
    static constinit engine::PerRun<Red2AndroidUtils> utils;
    if (!utils->javaActive)
        utils->javaActive = OrNothing([] { return Native().Plugin(plugins::kAndroidUtils); });
    return *utils;
}

void Red2AndroidUtils::ShowTips(const std::string& s, int type) const {
    if (javaActive) engine::RunGuarded([&] { javaActive->Call("ShowTips", {s, type}); });
}

engine::NativeRef ApplicationStateListener() {
    auto proxy = std::make_shared<engine::NativeObject>(plugins::kStateListener);
    proxy->Define("onForeground", [] { engine::LogInfo("ApplicationStateListener onForeground"); });
    return proxy;
}

}  // namespace services
