/*
 * Answers the reward layer's questions with fixed or derived values in place of a real game. The
 * configuration is built once in the constructor from the strategy letter and the server
 * addresses, and is then shared as read-only.
 */
#include "app/sample/example_listener.h"

#include "reward/core/net/cg_base.h"
#include "reward/core/window_hooks.h"

namespace app {

namespace {

constexpr float kTaskOpenCashLimitYuan = 260;

reward::RedPacketConfig ConfigFor(char strategy, std::vector<std::string> serverUrls) {
    // True if the strategy is among the letters: in("BDF") holds for B, D and F. Strategy A is in
    // none of the lists below, so it gets only the common settings.
    const auto in = [strategy](std::string_view letters) { return letters.find(strategy) != letters.npos; };

    reward::RedPacketConfig config;
    config.isOpenRedEnvelope = true;
    config.isForceWechatLogin = false;
    config.redPacketServerUrl = std::move(serverUrls);
    config.taskOpenCashLimit = kTaskOpenCashLimitYuan;

    config.isOpenTask = in("BDF");
    config.red2_isOpenSign = in("BF");
    config.red2_isOpenRedRain = config.red2_isOpenLottery = config.red2_isTenCountDownRed = in("B");
    config.red3_isOpenTigerWheel = config.red3_isOpen88Plane = in("C");
    config.red3_isOpen100Plane = in("CD");
    config.red4_isOpenSign = config.red4_isOpenFuLi = config.red4_isOpenDailyRed = in("D");
    config.red5_isDaKaEnabled = in("EF");
    config.red6_GamePassRewardIcon = config.red6_PiggyBankIcon = config.red6_isOpenWheel = in("F");
    config.red6_isOpenBubble = config.red6_isOpenCashNumAdd = in("F");
    return config;
}

}  // namespace

ExampleRedPacketListener::ExampleRedPacketListener(char strategy, std::vector<std::string> serverUrls)
    : config_(std::make_shared<reward::RedPacketConfig>(ConfigFor(strategy, std::move(serverUrls)))) {}

// A game would play a rewarded advert first.
void ExampleRedPacketListener::onOpen() {
    // The hook may be empty, and then nothing happens.
    if (auto panel = reward::Hooks().envelopePanel) panel->OpenRedPacket();
}

int ExampleRedPacketListener::GetPlayerLevel() {
    // The stored maximum is one ahead of what is reported: 5 is given as 4. The pass number below
    // follows the same rule.
    return reward::CGBase::PlayerMaxLevel() - 1;
}

int ExampleRedPacketListener::GetPlayerPassNum() {
    return reward::CGBase::UserMaxPassNum() - 1;
}

}  // namespace app
