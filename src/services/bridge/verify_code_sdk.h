#pragma once

#include "engine/io/json.h"
#include "framework/singletons/singletons.h"

namespace services {

// An empty ticket means that the player gave no answer.
struct CaptchaData {
    std::string randstr;
    std::string ticket;
    JSON_FIELDS(randstr, ticket)
};

// The bridge to the captcha plug-in.
class VerifyCodeSDK : public framework::SingletonComponent<VerifyCodeSDK> {
public:
    // The callback stays set, and gets every answer until the next ShowView.
    void ShowView(std::function<void(const CaptchaData&)> callBack);

    bool OnMessage(std::string_view method, const std::string& text) override;

protected:
    void AwakeValidly() override;

private:
    std::function<void(const CaptchaData&)> endAction;
};

}  // namespace services
