#pragma once

// Log-in, the tables, and the player's identity.

#include "reward/core/net/cg_base.h"
#include "reward/core/state/gc_init_model.h"
#include "reward/core/state/gc_new_login.h"

namespace services {
struct CaptchaData;
}

namespace reward {

// The account under strategy A.
struct GCLogin : GCBase {
    static inline Kept<GCLogin> Instance;

    int id = 0;
    bool hasRedPacket = false;
    double sumCash = 0;
    int surplusTurntableNum = 0;
    int cashLimit = 0;
    JSON_FIELDS(id, hasRedPacket, sumCash, surplusTurntableNum, cashLimit)
};

struct CGLogin : Request<CGLogin, GCLogin, CGLoginBase> {
    CGLogin() : Request("login/v2") {}
};

struct CGNewLogin : Request<CGNewLogin, GCNewLogin, CGLoginBase> {
    CGNewLogin() : Request("new/login") {}
};

struct GCRegister : GCBase {
    static constexpr const char *ORIGINAL_USER = "A", *NEW_USER = "B", *C_USER = "C", *D_USER = "D",
                                *E_USER = "E", *F_USER = "F";
    static constexpr const char *red388Mode = "red88", *red3100Mode = "red100", *red6dakaMode = "dakaModule",
                                *red6qiandaoMode = "qiandaoModule";
    static inline Kept<GCRegister> Instance;

    bool indulgeState = false;
    std::string userType;
    std::string userEntity;  // the account, as JSON
    std::vector<std::string> subModuleList;
    std::vector<NewCash1Template> cashPage;
    std::string sub_user_type, failTips, adTips;
    UnlockSingleDraw unlockSingleDraw;
    JSON_FIELDS(indulgeState, userType, userEntity, subModuleList, cashPage, sub_user_type, failTips, adTips,
                unlockSingleDraw)

    // A notice stands on its own; anything else needs an account that reads.
    bool Readable() const override;
    // The same record on every call; null when the reply holds no readable account.
    std::shared_ptr<GCNewLogin> gcNewLoginData();
    GCLogin gcLoginData() const;
    const std::vector<std::string>& GetSubModuleList() const { return subModuleList; }
    bool HasSubModule(std::string_view name) const;

private:
    std::shared_ptr<GCNewLogin> account_;
};

struct CGRegister : Request<CGRegister, GCRegister, CGLoginBase> {
    explicit CGRegister(std::string code = {}, LoginType loginType = LoginType::wechat);

    std::vector<std::string> supportUserType;
    std::string code;
    LoginType loginType;
    JSON_FIELDS_AFTER(CGLoginBase, supportUserType, code, loginType)
};

struct CGInitModel : Request<CGInitModel, GCInitModel> {
    CGInitModel();
    std::string GetPath() const override;

    int language = 0;  // 0: Chinese
    int versionId = 1;
    std::string gamePackage, sub_user_type;
    JSON_FIELDS_AFTER(CGBase, language, versionId, gamePackage, sub_user_type)
};

struct GCBindWechat : GCBase {
    std::string bindIcon;
    int64_t oldUserId = 0;
    std::string openId;
    JSON_FIELDS(bindIcon, oldUserId, openId)
};

struct CGBindWechat : Request<CGBindWechat, GCBindWechat> {
    explicit CGBindWechat(std::string code) : Request("bind/wechat", kMultiPath), code(std::move(code)) {}
    std::string GetPath() const override;

    std::string code;
    JSON_FIELDS_AFTER(CGBase, code)
};

struct GCLogout : GCBase {
    bool result = false;
    JSON_FIELDS(result)
};

struct CGLogout : Request<CGLogout, GCLogout> {
    CGLogout() : Request("/log/out") {}
};

struct GCCertification : GCBase {
    static inline Kept<GCCertification> Instance;
    static void ReceiveMsg(const GCCertification& reply);

    bool result = false;
    std::string certificationTips;
    JSON_FIELDS(result, certificationTips)
};

struct CGCertification : Request<CGCertification, GCCertification> {
    CGCertification(std::string cardNo, std::string realName)
        : Request("/identity/certification"), cardNo(std::move(cardNo)), realName(std::move(realName)) {}
    static Ptr SendStaticMsg(std::string cardNo, std::string realName);

    std::string cardNo, realName;
    JSON_FIELDS_AFTER(CGBase, cardNo, realName)
};

struct GCActivateReYun : GCBase {
    JSON_FIELDS()
};

struct CGActivateReYun : Request<CGActivateReYun, GCActivateReYun> {
    CGActivateReYun() : Request("/f/trackio") {}
    static Ptr SendStaticMsg() { return Send(); }
};

struct GCRed6CaptchaCheck : GCBase {
    static inline Kept<GCRed6CaptchaCheck> Instance;
    static void ReceiveMsg(const GCRed6CaptchaCheck& reply) { Instance = reply; }

    bool result = false;
    JSON_FIELDS(result)
};

struct CGRed6CaptchaCheck : Request<CGRed6CaptchaCheck, GCRed6CaptchaCheck> {
    CGRed6CaptchaCheck(std::string ticket, std::string randst)
        : Request("/captcha/check", kMultiPath),
          captchaTicket(std::move(ticket)),
          randst(std::move(randst)) {}
    static void OpenVerifyCodeView();
    static void verifyCallBack(const services::CaptchaData& answer);

    std::string captchaTicket, randst;
    JSON_FIELDS_AFTER(CGBase, captchaTicket, randst)
};

}  // namespace reward
