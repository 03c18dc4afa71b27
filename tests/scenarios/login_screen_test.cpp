/*
 * Walks a player through the forced log-in screen, once for each pairing of account button and
 * phone answer. Each run sets the phone's answer, presses the button before and after agreeing to
 * the terms, and then compares the register requests at the sandbox and the visible screen with
 * the case. A case with a login type has to reach the start screen; one without has to stay on the
 * log-in screen and show its notice.
 */
#include "desktop/phone.h"
#include "desktop/toast.h"
#include "reward/core/core.h"
#include "support/puzzle_test.h"

namespace {

using desktop::Answer;

struct LoginCase {
    const char* name;
    const char* button;
    Answer answer;
    std::optional<int> loginType;  // of the register request; none when no request goes out
    std::string notice = {};
};

void PrintTo(const LoginCase& each, std::ostream* out) {
    *out << each.name;
}

// The log-in screen of a game that takes no player without a WeChat or Apple account.
class LoginScreenTest : public support::PuzzleTest, public testing::WithParamInterface<LoginCase> {
protected:
    LoginScreenTest() { options.configPatch = R"({"redPacketConfig": {"isForceWechatLogin": true}})"; }
};

TEST_P(LoginScreenTest, ButtonLeadsToTheStartScreenOrSaysWhyNot) {
    const LoginCase& each = GetParam();
    auto& phone = desktop::Phone::Instance().settings;
    // Both accounts get the same answer, so the pressed button alone decides which log-in the case
    // exercises.
    phone.weChat = phone.apple = each.answer;
    game::GameManager::Instance()->Login(true);
    drive().Wait(1);

    // Before the toggle is set, the press may only raise the hint; a request sent here would also
    // spoil the count taken later.
    Press(each.button);
    EXPECT_EQ(drive().Text("HintViewManager/hint"), "请先同意用户协议和隐私政策");
    ASSERT_THAT(sandbox().requests("register"), testing::IsEmpty());

    Press("LoginPanel/toggle");
    Press(each.button);
    drive().Wait(1);

    const auto sent = sandbox().requests("register");
    ASSERT_EQ(sent.size(), each.loginType ? 1 : 0);
    EXPECT_EQ(drive().IsVisible("StartPanel/play"), each.loginType.has_value());
    if (each.loginType) {
        EXPECT_EQ(engine::Json::Parse(sent[0].body)["loginType"].AsInt(), *each.loginType);
        EXPECT_TRUE(*each.loginType == 0 ? reward::account().isBindWX() : reward::account().isBindAppleId());
    } else {
        const char* notice = "Red2TipsWindow/tipsText";
        // A failure is told either in the tips window or in a toast, so the window's text is taken
        // when it is visible and the toast's otherwise.
        EXPECT_EQ(drive().IsVisible(notice) ? drive().Text(notice) : desktop::Toast::ShownText(),
                  each.notice);
        EXPECT_TRUE(drive().IsVisible(each.button));
    }
}

constexpr const char *kWeChat = "LoginPanel/wcLogin", *kApple = "LoginPanel/apLogin";

INSTANTIATE_TEST_SUITE_P(
    Accounts, LoginScreenTest,
    testing::Values(LoginCase{"WeChatAgrees", kWeChat, Answer::Succeed, 0},
                    LoginCase{"WeChatRefuses", kWeChat, Answer::Refuse, {}, "微信绑定失败"},
                    LoginCase{"WeChatIsAbsent", kWeChat, Answer::Absent, {}, "请先安装微信"},
                    LoginCase{"AppleAgrees", kApple, Answer::Succeed, 1},
                    LoginCase{"AppleIsCancelled", kApple, Answer::Cancel, {}, "Apple绑定失败"},
                    LoginCase{"AppleIsAbsent", kApple, Answer::Absent, {}, "不支持此平台"}),
    testing::PrintToStringParamName());

}  // namespace
