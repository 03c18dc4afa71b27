#include "app/application.h"

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "framework/register.h"

namespace app {

Application::Application(Options options) : options_(std::move(options)), runtime_(options_.runtime) {
    Configure();
    framework::RegisterFramework();
}

void Application::Start() {
    runtime_.LoadScene(options_.scene.empty() ? "Scenes/Demo" : options_.scene);
}

void Application::Configure() {
    engine::Json config = engine::Json::Parse(engine::ReadAssetText("Configs/AppConfig").value_or(""));
    const engine::Json overrides = engine::Json::Parse(options_.appConfig);
    for (const auto& [key, value] : overrides.members()) config.Set(key, value);

    sandbox_ = std::make_unique<sandbox::Sandbox>(sandbox::Settings{
        .dataDir = runtime_.dataDir(),
        .assetsDir = runtime_.assetsDir(),
        .kavoMd5Key = config["kavoMd5Key"].AsString(),
        .secretKey = config["secretKey"].AsString(),
        .seed = *runtime_.options().seed,
        .nowMs = [&clock = runtime_.clock()] { return clock.NowMillis(); },
        .configPatch = options_.configPatch,
    });
}

}  // namespace app
