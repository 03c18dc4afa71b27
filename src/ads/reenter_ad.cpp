#include "ads/reenter_ad.h"

#include "ads/ad_manager.h"
#include "framework/singletons/main_thread_dispatcher.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"

namespace ads {
namespace {

engine::NativeRef SplashApplicationStateListener() {
    auto listener = std::make_shared<engine::NativeObject>(services::plugins::kStateListener);
    // The platform may call from a thread of its own, where the dispatcher could not be created.
    listener->Define("onForeground", [&dispatcher = framework::MainThreadDispatcher::Instance()] {
        engine::LogInfo("SplashApplicationStateListener onForeground");
        dispatcher.Enqueue([] { AdManager::Instance().showSplash(); });
    });
    return listener;
}

}  // namespace

void ReenterAd::OnFirstFrame() {
    services::CallStatic(services::plugins::kApplication, "setStateListener",
                         {SplashApplicationStateListener()});
}

}  // namespace ads
