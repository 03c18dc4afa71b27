#include "reward/core/net/login_messages.h"

#include "engine/io/native.h"
#include "reward/core/core.h"
#include "reward/core/state/embedded_json.h"
#include "services/bridge/verify_code_sdk.h"

namespace reward {

bool GCRegister::Readable() const {
    if (!failTips.empty() || !adTips.empty()) return true;
    const auto account = engine::Json::TryParse(userEntity);
    return account && account->IsObject();
}

std::shared_ptr<GCNewLogin> GCRegister::gcNewLoginData() {
    if (!account_) {
        if (auto parsed = ParseEmbedded<GCNewLogin>(userEntity))
            account_ = std::make_shared<GCNewLogin>(*parsed);
    }
    return account_;
}

GCLogin GCRegister::gcLoginData() const {
    return ParseEmbedded<GCLogin>(userEntity).value_or(GCLogin{});
}

bool GCRegister::HasSubModule(std::string_view name) const {
    return std::ranges::find(subModuleList, name) != subModuleList.end();
}

CGRegister::CGRegister(std::string code, LoginType loginType)
    : Request("register"),
      supportUserType(RedPacketGlobalConfig::options().SDKSupportUserType),
      code(std::move(code)),
      loginType(loginType) {}

CGInitModel::CGInitModel()
    : Request("init/simple/models", kLogin),
      gamePackage(RedPacketGlobalConfig::ApplicationName()),
      sub_user_type(GCRegister::Instance->sub_user_type) {
    using enum engine::SystemLanguage;
    const auto system = Rt().native().systemLanguage();
    language = system == ChineseSimplified || system == ChineseTraditional ? 0 : 1;
}

std::string CGInitModel::GetPath() const {
    if (IsStrategy("C")) return "c/init/simple_models";
    if (IsStrategy("D")) return "/d/init/simple_models";
    if (IsStrategy("E")) return "/e/init/simple_modules";
    if (IsStrategy("F")) return "/f/init/simple_modules";
    return CGBase::GetPath();
}

std::string CGBindWechat::GetPath() const {
    return IsStrategy("CDEF") ? CGBase::GetPath() : "bind/wechat";
}

CGCertification::Ptr CGCertification::SendStaticMsg(std::string cardNo, std::string realName) {
    return Send(std::move(cardNo), std::move(realName))->AddMessageEvent(&GCCertification::ReceiveMsg);
}

void GCCertification::ReceiveMsg(const GCCertification& reply) {
    Instance = reply;
    if (!reply.result) {
        RedPacketGlobalConfig::ShowTips("认证失败,请重新填写");
        if (auto* form = UI().GetUI("CertificationWindow")) form->RefreshData();
        return;
    }
    UI().CloseUI("CertificationWindow");
    if (!reply.certificationTips.empty()) {
        UI().OpenUI("CertificationTipsWindow",
                    std::make_shared<Red2TipsWindowParameterBase>(reply.certificationTips, "确定"));
    }
}

void CGRed6CaptchaCheck::OpenVerifyCodeView() {
    services::VerifyCodeSDK::Instance().ShowView(&verifyCallBack);
}

void CGRed6CaptchaCheck::verifyCallBack(const services::CaptchaData& answer) {
    if (answer.ticket.empty()) return;
    Send(answer.ticket, answer.randstr)->AddMessageEvent(&GCRed6CaptchaCheck::ReceiveMsg);
}

}  // namespace reward
