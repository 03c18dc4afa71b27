#pragma once

// Sign in with Apple. The platform's client takes a proxy with each request, and calls back one of
//   onCredential(kind, user id, identity token bytes), onState(state), onError(code, code name, text).

#include "engine/io/native.h"
#include "framework/singletons/singletons.h"

namespace services {

class AppleLoginComponent : public framework::SingletonComponent<AppleLoginComponent> {
public:
    static constexpr const char* kUserIdKey = "AppleUserId";
    static constexpr const char* kAppleIdCredential = "AppleID";
    enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

    bool IsCurrentPlatformSupported() const;
    // Answers with the identity token, or with the empty text on any failure.
    void SignInWithApple(std::function<void(const std::string&)> call);
    void CheckCredentialStatusForUserId(const std::string& appleUserId);
    void AttemptQuickLogin();

protected:
    void AwakeValidly() override;

private:
    bool Request(const char* method, engine::NativeArgs args, const engine::NativeObject& proxy);

    engine::NativeRef appleAuthManager;
};

}  // namespace services
