#pragma once

#include "desktop/phone.h"
#include "engine/io/prefs.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config_helper.h"
#include "sandbox/sandbox.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/services.h"
#include "support/engine_test.h"

namespace services {

// The services on the desktop's plug-ins, with the sandbox as their servers and no game.
class ServicesTest : public support::EngineTest {
protected:
    ServicesTest() {
        isHeld = [this](const std::string& url) { return server.IsStalling(url); };
    }
    ~ServicesTest() override { Quit(); }

    // Starts a new run; the keys given replace those of the packaged app configuration.
    void Launch(std::string_view appConfig = "{}") {
        Relaunch();
        engine::Json overrides = engine::Json::Parse(appConfig);
        if (!overrides.Has("eventServerUrl")) overrides.Set("eventServerUrl", server.eventServerUrl());
        if (!overrides.Has("errorServerUrl")) overrides.Set("errorServerUrl", server.errorServerUrl());
        desktop::Phone::Install(engine::Json::Parse(R"({"metaData":{"KVShow":"1"}})"));  // the full log
        framework::AppConfig::Load(overrides);
        Install();
        rt().LoadScene("");
        Frames(1);
    }

    void ReceiveRemoteConfig(std::string_view row) {
        framework::GameConfigHelper::SetGameConfig(
            std::make_shared<framework::GameConfig>(engine::FromJson<framework::GameConfig>(row)));
        Frames(1);
    }

    static DataTrackingManager& hub() { return DataTrackingManager::Instance(); }
    static desktop::Phone& phone() { return desktop::Phone::Instance(); }

    sandbox::Sandbox server{
        {.dataDir = dataDir(), .assetsDir = rt().assetsDir(), .nowMs = [] { return kStartMillis; }}};
};

}  // namespace services
