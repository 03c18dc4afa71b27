/*
 * Checks the wrappers through which the game talks to the phone, first with no native plugins at
 * all and then against a simulated phone that answers from its settings. A call goes out through a
 * static or shared wrapper, and a login, payment, share or captcha result comes back as a message
 * in a later frame. The tests therefore change the settings before the call and run a frame before
 * they look at the collected answers.
 */
#include "desktop/toast.h"
#include "engine/io/url.h"
#include "services/bridge/apple_login_component.h"
#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/plugin_names.h"
#include "services/bridge/verify_code_sdk.h"
#include "services/bridge/wechat_component.h"
#include "services_fixture.h"

namespace services {
namespace {

using desktop::Answer;
using desktop::Toast;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class BridgeTest : public ServicesTest {
protected:
    std::function<void(const std::string&)> Collect() {
        return [this](const std::string& answer) { answers.push_back(answer); };
    }
    // The node's name is part of the contract: a reply is posted to it by name, as the payment
    // test does by hand with "Carrier".
    static WeChatComponent& AddWeChat() { return engine::Node::Create("Carrier").Add<WeChatComponent>(); }

    std::vector<std::string> answers;
};

// There is no Launch here, so no native class exists. Getters must then give empty text or zero,
// and the other calls must log the missing class instead of throwing.
TEST_F(BridgeTest, WithoutPluginsEveryCallYieldsNothing) {
    // Joined into one text, which is empty only if all the parts are.
    EXPECT_EQ(GamePlugin::GetIMEI() + GamePlugin::GetOAID() + GamePlugin::GetAndroidID() +
                  GamePlugin::GetLanguage() + GamePlugin::GetCountry() +
                  GamePlugin::getAndroidMetaData("KVShow") + DeviceInfo::Instance().DeviceIdfa,
              "");
    EXPECT_EQ(GamePlugin::GetOSVersion(), rt().native().device().operatingSystem);
    EXPECT_EQ(GamePlugin::Dp2Px(10), 0);
    EXPECT_FALSE(AddWeChat().IsWechatInstalled());
    Run(1);

    const std::function<void()> calls[] = {
        [] { GamePlugin::ShowTips("x", 0, true); },
        [] { GamePlugin::showCommentPrompt(); },
        [] { Red2AndroidUtils::Instace().ShowTips("x"); },
        [] { IOSVibratePlugin::vibrateShort(20); },
        [] { WeChatComponent::Instance()->WeChatLogin("kvtm"); },
        [] { VerifyCodeSDK::Instance().ShowView({}); },
    };
    for (const auto& call : calls) {
        const int before = logged("no native class");
        call();
        // The count must rise with each call in turn, so one noisy call cannot hide a silent one.
        EXPECT_GT(logged("no native class"), before);
    }
}

TEST_F(BridgeTest, DesktopAnswersFromTheDeviceAndTheSettings) {
    Launch();
    // A copy, so that it still holds the first launch's values after the second. The identifier
    // must survive the launch, and both fields carry the same one.
    const DeviceInfo first = DeviceInfo::Instance();
    Launch();
    EXPECT_EQ(first.DeviceIdfa.size(), 16u);
    EXPECT_EQ(DeviceInfo::Instance().DeviceIdfv, first.DeviceIdfa);

    rt().native().device().locale = "zh_CN";
    phone().settings = engine::FromJson<desktop::PhoneSettings>(R"({"metaData":{"KVShow":"1"}})");
    EXPECT_EQ(GamePlugin::GetLanguage() + "/" + GamePlugin::GetCountry(), "zh/CN");
    // The unknown key adds nothing, so the joined text is just the "1" of the known one.
    EXPECT_EQ(GamePlugin::getAndroidMetaData("KVShow") + GamePlugin::getAndroidMetaData("other"), "1");
    // The simulated screen has three pixels to a dp, where the call without plugins gave 0.
    EXPECT_EQ(GamePlugin::Dp2Px(10), 30);
    EXPECT_EQ(GamePlugin::Px2Dp(30), 10);
    GamePlugin::openWebView("https://example.org/terms", "terms");
    EXPECT_THAT(engine::OpenedUrls(), ElementsAre("https://example.org/terms"));
    // A setting that is not a known answer must stop the start-up and not pass for some default.
    EXPECT_THROW(desktop::Phone::Install(engine::Json::Object({{"weChat", "maybe"}})), engine::StartupError);
}

// The first toast has neither the switch nor the flag and is dropped; the flag alone lets the
// second through. That one, shown with 1 as its second argument, is still up after 3 seconds,
// while a default one goes between 1.5 and 2.5.
TEST_F(BridgeTest, ToastNeedsTheRemoteSwitchOrTheDebugFlagAndFadesByItself) {
    Launch();
    GamePlugin::ShowTips("early");
    EXPECT_EQ(Toast::ShownText(), "");
    GamePlugin::ShowTips("debug", 1, true);
    Run(3);
    EXPECT_EQ(Toast::ShownText(), "debug");
    ReceiveRemoteConfig(R"({"openNativeTips":true})");
    GamePlugin::ShowTips("allowed");
    Run(1.5);
    EXPECT_EQ(Toast::ShownText(), "allowed");
    Run(1);
    EXPECT_EQ(Toast::ShownText(), "");
}

// The number passed only labels the call. The calls fall at 0.1, 0.3, 0.4, 0.5 and 0.7 seconds;
// the first comes too soon after the start and the third too soon after the second, so 2, 4 and 5
// get through.
TEST_F(BridgeTest, VibrationsKeepAFifthOfASecondApart) {
    Launch();
    int64_t millis = 0;
    for (const double wait : {0.1, 0.2, 0.1, 0.1, 0.2}) {
        Run(wait);
        IOSVibratePlugin::vibrateShort(++millis);
    }
    EXPECT_THAT(phone().Calls(),
                ElementsAre("Vibrator.vibrate(2)", "Vibrator.vibrate(4)", "Vibrator.vibrate(5)"));
}

// Gaining focus at the start is not a return. Only the last of the three changes follows a loss,
// hence one line.
TEST_F(BridgeTest, StateListenerHearsOnlyOfAReturnToTheForeground) {
    Launch();
    rt().native().Call(plugins::kApplication, "setStateListener", {ApplicationStateListener()});
    for (const bool focused : {true, false, true}) rt().SetFocus(focused);
    Frames(1);
    EXPECT_EQ(logged("onForeground"), 1);
}

// A second component must remove its own node and leave the first in charge, or replies could go
// to the wrong one.
TEST_F(BridgeTest, WeChatAnswersItsOneComponentInALaterFrame) {
    Launch();
    WeChatComponent& weChat = AddWeChat();
    const engine::Weak<engine::Node> second = engine::Node::Create("Second");
    second->Add<WeChatComponent>();
    EXPECT_FALSE(second);
    EXPECT_EQ(WeChatComponent::Instance(), &weChat);

    for (const Answer answer : {Answer::Succeed, Answer::Refuse, Answer::Cancel, Answer::Absent}) {
        phone().settings.weChat = answer;
        const size_t before = answers.size();
        EXPECT_EQ(weChat.IsWechatInstalled(), answer != Answer::Absent);
        weChat.WeChatLogin("kvtm", Collect());
        // Nothing may be delivered inside the call itself, so callers can rely on the callback
        // coming later.
        EXPECT_EQ(answers.size(), before);
        Frames(1);
    }
    // Four settings give three answers: without WeChat the login callback is not run.
    ASSERT_THAT(answers, ElementsAre(StartsWith("wechat-"), "用户拒绝授权", "用户取消授权"));
    // The login code must stay out of the log.
    EXPECT_EQ(logged(answers[0]), 0);
}

// The first share reports ERR_OK although the setting changes to Cancel before the frame runs, so
// the result is fixed at the call. A payment state that is not a number is dropped without
// reaching the callback.
TEST_F(BridgeTest, PaymentAndShareResultsReachTheirCallbacks) {
    Launch();
    WeChatComponent& weChat = AddWeChat();
    weChat.weChatShareImageCallback = weChat.weChatShareWebPageCallback = Collect();
    weChat.weChatPayCallback = [&](int state) { answers.push_back(std::to_string(state)); };
    weChat.WeChatShare_Image(0, {1}, {2});
    phone().settings.weChat = Answer::Cancel;
    weChat.WeChatShare_WebPage(0, "u", "t", "c", {});
    weChat.WeChatPay("a", "m", "p", "n", "t", "s");
    rt().native().Post("Carrier", "WechatPayCallback", "0 or so");
    Frames(1);
    EXPECT_THAT(answers, ElementsAre("ERR_OK", "ERR_USER_CANCEL", "-2"));
}

// Three settings and one unreadable message leave two answers: a ticket of 36 characters and a
// single empty one.
TEST_F(BridgeTest, CaptchaGivesATicketOnlyWhenItIsSolved) {
    Launch();
    for (const Answer answer : {Answer::Succeed, Answer::Refuse, Answer::Absent}) {
        phone().settings.captcha = answer;
        VerifyCodeSDK::Instance().ShowView([&](const CaptchaData& data) { answers.push_back(data.ticket); });
        Frames(1);
    }
    rt().native().Post("VerifyCodeSDK", "VerifyCallBack", "garbage");
    Frames(1);
    EXPECT_THAT(answers, ElementsAre(testing::SizeIs(36), ""));
}

TEST_F(BridgeTest, AppleKeepsTheUserOfASuccessUntilItIsRevoked) {
    Launch();
    EXPECT_FALSE(AppleLoginComponent::Instance().IsCurrentPlatformSupported());
    // On a platform without Apple login the callback still runs, with an empty answer, which is
    // the first of the three collected.
    AppleLoginComponent::Instance().SignInWithApple(Collect());
    EXPECT_EQ(logged("不支持当前平台"), 1);

    Launch();
    for (const Answer answer : {Answer::Succeed, Answer::Cancel}) {
        phone().settings.apple = answer;
        AppleLoginComponent::Instance().SignInWithApple(Collect());
        Frames(1);
    }
    ASSERT_THAT(answers, ElementsAre("", StartsWith("apple-"), ""));
    // As with WeChat, what identifies the user must not be logged.
    EXPECT_EQ(logged(answers[1]), 0);
    EXPECT_EQ(logged("error Code==1001==Sign in with Apple failed Canceled"), 1);

    // The cancelled attempt above has not cleared the stored user, so the first check still finds
    // and keeps it. The refused check then deletes it.
    for (const Answer answer : {Answer::Succeed, Answer::Refuse}) {
        phone().settings.apple = answer;
        AppleLoginComponent::Instance().CheckCredentialStatusForUserId(rt().prefs().GetString("AppleUserId"));
        Frames(1);
        EXPECT_EQ(rt().prefs().HasKey("AppleUserId"), answer == Answer::Succeed);
    }
}

}  // namespace
}  // namespace services
