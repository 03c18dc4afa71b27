/*
 * Drives the sample host, which can log in as any of the strategies A to F. LogIn sets the letter,
 * relaunches and waits for the level button, after which the tests look at the client's stored
 * values, the requests at the sandbox and the scene.
 */
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "reward/core/core.h"
#include "support/game_test.h"

namespace {

using reward::CGBase;

class SampleHostTest : public support::GameTest {
protected:
    void LogIn(const std::string& letter) {
        options.sample = letter;
        Relaunch();
        drive().Until("RedPaceketExample/gamePassBtn");
    }
};

TEST_F(SampleHostTest, EachLetterLogsInAsItselfAndKeepsItsOwnData) {
    for (const char* letter : {"A", "B", "C", "D", "E", "F"}) {
        LogIn(letter);
        EXPECT_EQ(CGBase::UserStrategy(), letter);
        EXPECT_EQ(CGBase::PlayerMaxLevel(), 1) << letter;
        // The character code differs for each letter, 65 for A up to 70 for F, so a value shared
        // between strategies would show when B returns.
        CGBase::SetPlayerMaxLevel(letter[0]);
    }
    LogIn("B");
    EXPECT_EQ(CGBase::PlayerMaxLevel(), 'B');
}

TEST_F(SampleHostTest, TheButtonReportsALevelPass) {
    LogIn("F");
    // Read before the tap, because the report has to name the level after this one.
    const int pass = CGBase::UserMaxPassNum();
    drive().Tap("RedPaceketExample/gamePassBtn");
    drive().Wait(0.5);

    const auto sent = sandbox().requests(reward::CGGamePass(1, 1).GetPath());
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(engine::Json::Parse(sent[0].body)["maxPassId"].AsInt(), pass + 1);
}

TEST_F(SampleHostTest, AccountWindowsLinkToTheAgreementAndPolicyOfTheApp) {
    LogIn("F");
    EXPECT_EQ(reward::RedPacketGlobalConfig::options().yonghuxieyiUrl, sandbox().userAgreementUrl());
    EXPECT_EQ(reward::RedPacketGlobalConfig::options().yinsizhenceUrl, sandbox().privacyPolicyUrl());
}

TEST_F(SampleHostTest, TheMoneyIsMarkedAsSimulatedOnlyWithTheSandbox) {
    LogIn("F");
    EXPECT_TRUE(rt().scene().Find("SandboxMark"));

    options.appConfig =
        R"({"localizedConfigs": [{"lang": "default", "configURL": "http://127.0.0.1:1/config"}]})";
    Relaunch();
    EXPECT_FALSE(rt().scene().Find("SandboxMark"));
}

}  // namespace
