/*
 * Provides the fixture for tests of the reward core. It prepares a run against the sandbox server,
 * replaces the core's windows with one that records its name and parameters and closes, and passes
 * in a host that notes each callback. A test adjusts the host's configuration, calls Start, queues
 * answers, and then reads the requests sent, the windows opened and the notes.
 */
#pragma once

#include "engine/io/prefs.h"
#include "reward/core/core.h"
#include "reward/core/net/messages.h"
#include "reward/core/services/red_point.h"
#include "support/game_test.h"

namespace reward {

// The core alone, against the sandbox: no scene, a host that takes notes, and windows that only say that
// they were asked for.
class RewardCoreTest : public support::GameTest {
protected:
    struct Host : RedPacketListener {
        // Shared with the core through the getter, so a test can change settings here before or
        // after Start.
        std::shared_ptr<RedPacketConfig> config = std::make_shared<RedPacketConfig>();
        std::vector<std::string> heard;

        std::shared_ptr<const RedPacketConfig> GetRedPacketConfig() override { return config; }
        void onInitSuccess(const GCBase* data) override { heard.push_back(data ? "account" : "no account"); }
        void OnReLogin() override { heard.push_back("relogin"); }
        void WeChatLoginFail() override { heard.push_back("wechat failed"); }
        // Claims that the advert was shown but drops the listener, so no advert event follows.
        bool ShowInterstitialAD(const std::string& position, ads::AdShowListener) override {
            heard.push_back(position);
            return true;
        }
    };

    // The options are set before the run because NewRun prepares with them.
    RewardCoreTest() {
        game->config->isOpenRedEnvelope = true;
        game->config->isForceWechatLogin = false;
        options.appConfig = R"({"debug": true, "secretKey": "0123456789ABCDEF0123456789ABCDEF",
                                "kavoMd5Key": "00112233445566778899aabbccddeeff"})";
        NewRun();
    }

    // With the same data folder.
    void NewRun() {
        Prepare();
        // Set again for each run, after Prepare, so that requests go to the sandbox.
        game->config->redPacketServerUrl = {sandbox().rewardServerUrl()};
        for (const char* name : {"Red2TipsWindow",
                                 "CertificationWindow",
                                 "CertificationTipsWindow",
                                 "RedPacketFangChenMiWindow",
                                 "Red2GoalTipWindow",
                                 "Red2AutoWindow",
                                 "Red3AutoWindow",
                                 "Red4AutoWindow",
                                 "Red2FirstRewardWindow",
                                 "Red2GetCashRewardWindow",
                                 "Red3GetRedPacketRewardWindow",
                                 "Red4GetCashRewardWindow",
                                 "Red4LuckPacketWindow",
                                 "Red4SignWindow",
                                 "Red4FuLiWindow",
                                 "Red5CanCashTipsWindow",
                                 "Red6RequestRedPacketWindow",
                                 "Red6ReceiveRedPacketWindow",
                                 "Red6PiggyBankWindow",
                                 "Red6AddCashNumWindow",
                                 "Red2GetADRewardWindow"}) {
            // Windows opened by these names become spies and need no template.
            framework::RegisterWindow(name, &framework::MakeWindow<Spy>);
        }
        GlobalRedPacketManager::Init();
    }
    void Start(const std::string& strategy = "F") {
        // The strategy must be in the options before InitConfig starts the core with this host.
        RedPacketGlobalConfig::options().SDKSupportUserType = {strategy};
        RedPacketGlobalConfig::InitConfig(game);
        Settle();
    }
    // Long enough for a chain of several requests.
    void Settle() { drive().Wait(0.2); }

    void Answer(const char* path, std::string body) {
        // Serves a single request, so a test that expects two calls must queue two answers.
        sandbox().Reply(path, std::move(body), sandbox::Repeat::Once);
    }
    size_t sent(const char* path) { return sandbox().requests(path).size(); }
    engine::Json lastBody(const char* path) {
        const auto requests = sandbox().requests(path);
        // Without any request this is an empty value, not a failure; check sent when the request
        // itself matters.
        return requests.empty() ? engine::Json() : engine::Json::Parse(requests.back().body);
    }
    static int badge(Red2RedPointType type) { return Red2RedPoint::GetRedPointTypeNum(type); }

    // The windows opened since the last call.
    static std::vector<std::string> TakeOpened() { return std::exchange(*Spy::names, {}); }
    template <class Params = Red2TipsWindowParameterBase>
    static Params lastParams() {
        // Parameters of another type, or none, come back as a default object, so a wrong type
        // shows up as default values. TakeOpened does not clear them.
        const auto params = std::dynamic_pointer_cast<Params>(*Spy::lastParams);
        return params ? *params : Params();
    }

    std::shared_ptr<Host> game = std::make_shared<Host>();

private:
    struct Spy : WindowBase {
        // Static because the manager creates the spies and the tests hold none of them.
        static inline PerRun<std::vector<std::string>> names;
        static inline PerRun<OpenParam> lastParams;

        void StartLoad(const std::string& name, OpenParam params) override {
            names->push_back(name);
            *lastParams = std::move(params);
            // Closes at once without calling the base loader, so no spy stays open to cover or
            // delay the next window.
            Close();
        }
    };
};

}  // namespace reward
