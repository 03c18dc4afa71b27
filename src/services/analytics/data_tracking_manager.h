#pragma once

// The analytics hub: every event of the program goes through it to the registered trackers and the outside
// services. It never fails towards its caller; a destination's failure is logged and the others still run.
//
//     DataTrackingManager::Instance().trackEvent("Withdraw", {{"withdrawalAmount", "0.3"}});

#include "framework/singletons/singletons.h"
#include "services/analytics/data_tracker.h"

namespace services {

class DataTrackingManager : public framework::SingletonComponent<DataTrackingManager> {
public:
    // The load-time hook: starts the outside services that the app configuration names.
    static void DoSomething();
    void Init(const std::string& talkingDataKey, const std::string& channelID,
              const std::string& appFlyersKey);
    void InitAppsFlyer(const std::string& appFlyersKey);

    // At most one of each type. A tracker that is no engine object must outlast the hub.
    void RegisterTracker(DataTracker& dataTracker);

    void trackEvent(const std::string& eventName);
    void trackEvent(const std::string& eventName, const EventParams& parameters);
    void trackEvent(const std::string& eventName, const EventParams* parameters,
                    const EventParams* atadInfoParameters);
    void userSet(const EventParams& parameters);
    void login();
    void trackLevel(const std::string& type, const std::string& level);

    void trackingIOManualInit();
    void trackingLogin();
    void trackingRegister();

    bool OnMessage(std::string_view method, const std::string& text) override;

protected:
    void OnFirstFrame() override;
    void OnFocus(bool focused) override;
    void OnDestroy() override;

private:
    struct Registration {
        DataTracker* tracker;
        engine::Owner lifetime;
    };

    void PrivateInit();
    void NativeTrackEvent(const engine::Json& event);
    void IOSNativeTrackEvent(const engine::Json& event);
    void ForEachTracker(const std::function<void(DataTracker&)>& visit);

    std::string _appFlyersKey;
    std::vector<Registration> _dataTrackers;
};

}  // namespace services
