#pragma once

// The bridge to the WeChat plug-in. It sits on the reward controller's node, so that the plug-in's message
// "LoginCallback" reaches the controller as well.

#include "engine/io/native.h"
#include "engine/scene/component.h"

namespace services {

class WeChatComponent : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // What "LoginCallback" carries in place of an authorisation code.
    static constexpr const char* kLoginDenied = "用户拒绝授权";
    static constexpr const char* kLoginCancelled = "用户取消授权";

    // Null until a node carries one.
    static WeChatComponent* Instance();

    bool IsWechatInstalled() const;
    void WeChatLogin(const std::string& state, TextCallback callBack = {});
    // For a device without WeChat: tells the player so. No answer comes.
    void sendAuthReq(const std::string& state, TextCallback callBack = {});

    void WeChatPay(const std::string& appid, const std::string& mchid, const std::string& prepayid,
                   const std::string& noncestr, const std::string& timestamp, const std::string& sign);
    void WeChatShare_WebPage(int scene, const std::string& url, const std::string& title,
                             const std::string& content, const engine::NativeBytes& thumb);
    void WeChatShare_Image(int scene, const engine::NativeBytes& imgData,
                           const engine::NativeBytes& thumbData);

    bool OnMessage(std::string_view method, const std::string& text) override;

    TextCallback weChatShareImageCallback, weChatShareWebPageCallback;
    std::function<void(int)> weChatPayCallback;

protected:
    void OnCreate() override;

private:
    void Init(const std::string& objName);
    void RegisterAppWechat();
    void WechatPayCallback(const std::string& retCode);

    std::string WXAppID;
    std::string WeChatCallObjName = "WeChatComponent";
    bool isRegisterToWechat = false;
    TextCallback WeChatLoginResultCallback;
};

}  // namespace services
