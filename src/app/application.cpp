/*
 * Puts the program together in a fixed order: the runtime is built first, then the configuration
 * is loaded, and then each layer registers itself. If no configuration row has an address, a
 * sandbox is created and its addresses are written into the loaded configuration. Loading a scene
 * is left to Start, so a caller can still change things between construction and the first scene.
 */
#include "app/application.h"

#include <algorithm>

#include "ads/install.h"
#include "app/sample/sample_host.h"
#include "desktop/adverts/placeholder_network.h"
#include "desktop/phone.h"
#include "engine/io/http.h"
#include "engine/templates/templates.h"
#include "framework/config/app_config.h"
#include "framework/register.h"
#include "game/register.h"
#include "reward/core/register.h"
#include "reward/windows_ab/common/register.h"
#include "reward/windows_ab/strategy_a/register.h"
#include "reward/windows_ab/strategy_b/register.h"
#include "reward/windows_cf/strategy_c/register.h"
#include "reward/windows_cf/strategy_d/register.h"
#include "reward/windows_cf/strategy_e/register.h"
#include "reward/windows_cf/strategy_f/register.h"
#include "services/services.h"

namespace app {

namespace {

// Each letter of the sample host is a player of its own.
Options WithOwnDataDir(Options options) {
    // Sample "B" with the data folder "/d" ends up in "/d/sample-B". The change has to happen
    // before the runtime is built from options_, so it is made in the member initializer.
    if (!options.sample.empty()) options.runtime.dataDir /= "sample-" + options.sample;
    return options;
}

}  // namespace

Application::Application(Options options)
    : options_(WithOwnDataDir(std::move(options))), runtime_(options_.runtime) {
    // Runs before the registrations, so that a layer reading the configuration while it registers
    // already finds the sandbox's addresses.
    Configure();
    framework::RegisterFramework();
    reward::RegisterRewardCore();
    services::Install();
    ads::Install();
    desktop::InstallPlaceholderNetwork();
    reward::RegisterCommonWindows();
    reward::RegisterStrategyA();
    reward::RegisterStrategyB();
    reward::RegisterStrategyC();
    reward::RegisterStrategyD();
    reward::RegisterStrategyF();
    reward::RegisterStrategyE();
    game::RegisterGame();
}

// The sandbox would wait seconds for a request that has connected and will never be sent.
Application::~Application() {
    runtime_.http().CancelAll();
}

void Application::Start() {
    if (sandbox_) engine::Instantiate("Prefabs/SandboxMark");
    // An explicit scene wins over the sample, and the sample wins over the puzzle.
    if (options_.scene.empty() && !options_.sample.empty())
        return RedPaceketExample::LoadScene(options_.sample[0]);
    runtime_.LoadScene(options_.scene.empty() ? game::kMainScene : options_.scene);
}

// With no configuration address there are no real servers, and the sandbox serves everything.
void Application::Configure() {
    framework::AppConfig& config = framework::AppConfig::Load(engine::Json::Parse(options_.appConfig));
    desktop::Phone::Install(config.desktop);
    // One row with an address is enough to do without the sandbox; the rows without one then stay
    // empty.
    const auto hasAddress = [](const framework::LocalizedConfig& row) { return !row.configURL.empty(); };
    if (std::ranges::any_of(config.localizedConfigs, hasAddress)) return;

    // The seed comes from the runtime's own options and must be set there by now.
    sandbox_ = std::make_unique<sandbox::Sandbox>(sandbox::Settings{
        .dataDir = runtime_.dataDir(),
        .assetsDir = runtime_.assetsDir(),
        .kavoMd5Key = config.kavoMd5Key,
        .secretKey = config.secretKey,
        .seed = *runtime_.options().seed,
        .nowMs = [&clock = runtime_.clock()] { return clock.NowMillis(); },
        .configPatch = options_.configPatch,
    });
    // Each row gets the address, so it doesn't matter which of them the locale selects.
    for (framework::LocalizedConfig& row : config.localizedConfigs) row.configURL = sandbox_->configUrl();
    config.eventServerUrl = sandbox_->eventServerUrl();
    config.errorServerUrl = sandbox_->errorServerUrl();
    // Unlike the event and error servers, these two pages are replaced only when empty, so a
    // configured page is kept.
    if (config.userAgreementUrl.empty()) config.userAgreementUrl = sandbox_->userAgreementUrl();
    if (config.privacyPolicyUrl.empty()) config.privacyPolicyUrl = sandbox_->privacyPolicyUrl();
}

}  // namespace app
