#include "services/bridge/verify_code_sdk.h"

#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"

namespace services {
namespace {

constexpr const char* kAnswerMessage = "VerifyCallBack";

}  // namespace

void VerifyCodeSDK::AwakeValidly() {
    CallPlugin(plugins::kCaptcha, "InitEngineCallBack", {node().name, kAnswerMessage});
}

void VerifyCodeSDK::ShowView(std::function<void(const CaptchaData&)> callBack) {
    endAction = std::move(callBack);
    CallPlugin(plugins::kCaptcha, "showView");
}

bool VerifyCodeSDK::OnMessage(std::string_view method, const std::string& text) {
    if (method != kAnswerMessage) return false;
    engine::LogInfo("验证码回调");
    if (const auto action = endAction) action(engine::FromJson<CaptchaData>(text));
    return true;
}

}  // namespace services
