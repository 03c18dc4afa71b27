#include "app/sample/sample_host.h"

#include <fmt/format.h>

#include "ads/ad_manager.h"
#include "app/sample/example_listener.h"
#include "framework/config/app_config.h"
#include "reward/core/core.h"
#include "reward/core/window_hooks.h"

namespace app {

using reward::CGBase, reward::controller, reward::RedPacketGlobalConfig;

void RedPaceketExample::LoadScene(char strategy) {
    engine::RegisterComponents<RedPaceketExample>();
    engine::Rt().LoadScene("Scenes/Sample");
    engine::Rt().scene().FindComponent<RedPaceketExample>()->strategy_ = strategy;
}

void RedPaceketExample::OnFirstFrame() {
    title->SetText(fmt::format("策略 {}", strategy_));
    gamePassBtn->OnClick(*this, &RedPaceketExample::PassLevel);
    appleLoginBtn->OnClick([] { controller().ForceAppleLogin(); });
    // The packaged configuration names no reward server, so the sample waits for the remote one.
    framework::ConfigManager::Instance().Init(
        *this, framework::AppConfig::Instance().GetLocalizedConfig().configURL, {}, {}, nullptr,
        engine::WhileAlive(*this, &RedPaceketExample::Start));
}

void RedPaceketExample::Start(const framework::GameConfigRow& row) {
    // The slot machine and the welfare levels go to the advert manager directly, not through the host.
    ads::AdManager::Instance().InitAd(row->adConfigs, row);

    const std::string letter(1, strategy_);
    CGBase::SetUserStrategy(letter);
    RedPacketGlobalConfig::options().SDKSupportUserType = {letter};
    // The account windows link to the host's own agreement and policy.
    const framework::AppConfig& app = framework::AppConfig::Instance();
    RedPacketGlobalConfig::options().yonghuxieyiUrl = app.userAgreementUrl;
    RedPacketGlobalConfig::options().yinsizhenceUrl = app.privacyPolicyUrl;

    reward::GlobalRedPacketManager::Init();
    RedPacketGlobalConfig::InitConfig(
        std::make_shared<ExampleRedPacketListener>(strategy_, row->redPacketConfig.redPacketServerUrl));
    // The register reply comes in a later frame, and must find strategy A's panel in place.
    const std::string entriesPath = "Prefabs/Sample/Entries" + letter;
    if (engine::TemplateExists(entriesPath)) engine::Instantiate(entriesPath, entries);
    controller().Show();
    if (strategy_ == 'E') StartRoutine(CheckTimedPackets());
}

// The reward layer only knows when a packet is due; asking is up to its host.
engine::Routine RedPaceketExample::CheckTimedPackets() {
    constexpr double kCheckSeconds = 5;
    for (;;) {
        co_await engine::Seconds(kCheckSeconds);
        if (controller().isInitModels && !framework::UI().GetUI("Red5RedPacketWindow"))
            controller().CheckRedPacket(0);
    }
}

void RedPaceketExample::OnFrame() {
    // Strategy A has no tables.
    const bool ready = controller().isLoginSuccess && (controller().isInitModels || strategy_ == 'A');
    gamePassBtn->node().SetActive(ready);
    status->SetText(ready ? fmt::format("已通过 {} 关", CGBase::UserMaxPassNum() - 1) : "正在登录…");
}

void RedPaceketExample::PassLevel() {
    const int pass = CGBase::UserMaxPassNum() + 1;
    CGBase::SetUserMaxPassNum(pass);
    // Strategy F unlocks nothing by the player's level.
    if (strategy_ != 'F') CGBase::SetPlayerMaxLevel(CGBase::PlayerMaxLevel() + 1);
    const int level = CGBase::PlayerMaxLevel();

    switch (strategy_) {
        case 'A':
            if (auto panel = reward::Hooks().envelopePanel) panel->CheckRedPacket({}, {});
            break;
        case 'D':
            controller().SendDUserLuckGamePass(pass, level);
            break;
        case 'E':
            controller().CheckRedPacket(pass);
            break;
        default:
            controller().SendGamePass(pass, level);
    }
}

}  // namespace app
