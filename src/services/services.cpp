/*
 * Connects the services to the framework and the engine by storing callbacks. The framework
 * reaches device data, tips and event tracking through its hooks, while the runtime starts the
 * trackers and the error reporter around the scene load.
 */
#include "services/services.h"

#include "framework/util/platform_hooks.h"
#include "services/analytics/adjust_data_tracker.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/analytics/kavo_data_tracker.h"
#include "services/analytics/thinking_data_tracker.h"
#include "services/bridge/device.h"
#include "services/bridge/game_plugin.h"
#include "services/bridge/wechat_component.h"
#include "services/report/error_report.h"

namespace services {

void Install() {
    engine::RegisterComponents<WeChatComponent>();

    framework::PlatformHooks& hooks = *framework::platformHooks;
    hooks.metaData = &GamePlugin::getAndroidMetaData;
    hooks.deviceIdfa = &DeviceUtils::getDeviceIdfa;
    hooks.showDebugTips = [](const std::string& text) { GamePlugin::ShowTips(text, 1, true); };
    hooks.trackEvent = [](const std::string& name, const EventParams& parameters) {
        // The manager is looked up at each event and not during Install, so storing the hook does
        // not touch the instance.
        DataTrackingManager::Instance().trackEvent(name, parameters);
    };

    engine::Runtime& runtime = engine::Rt();
    runtime.BeforeSceneLoad(&DataTrackingManager::DoSomething);
    runtime.AfterSceneLoad(&KavoDataTracker::StartUp);
    runtime.AfterSceneLoad(&ThinkingDataTracker::StartUp);
    runtime.AfterSceneLoad(&AdjustDataTracker::StartUp);
    runtime.AfterSceneLoad(&ErrorReport::StartUp);
}

}  // namespace services
