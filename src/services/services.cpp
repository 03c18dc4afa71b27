#include "services/services.h"

#include "services/analytics/adjust_data_tracker.h"
#include "services/analytics/data_tracking_manager.h"
#include "services/analytics/kavo_data_tracker.h"
#include "services/analytics/thinking_data_tracker.h"
#include "services/bridge/wechat_component.h"
#include "services/report/error_report.h"

namespace services {

void Install() {
    engine::RegisterComponents<WeChatComponent>();

    engine::Runtime& runtime = engine::Rt();
    runtime.BeforeSceneLoad(&DataTrackingManager::DoSomething);
    runtime.AfterSceneLoad(&KavoDataTracker::StartUp);
    runtime.AfterSceneLoad(&ThinkingDataTracker::StartUp);
    runtime.AfterSceneLoad(&AdjustDataTracker::StartUp);
    runtime.AfterSceneLoad(&ErrorReport::StartUp);
}

}  // namespace services
