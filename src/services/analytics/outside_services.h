#pragma once

// The clients of the outside analytics services. Each forwards to the platform's plug-in for its service; a
// failed call is logged.

#include <string>

#include "framework/singletons/singletons.h"
#include "services/analytics/data_tracker.h"

namespace services {

struct TalkingData {
    // With logging and exception reports switched on.
    static void Start(const std::string& key, const std::string& channel);
    // Without parameters it is a bare event, which carries no label either.
    static void Event(const std::string& name, const std::string& label, const EventParams* parameters);
    static void Stop();
};

struct AppsFlyer {
    static void Start(const std::string& key, const std::string& applicationId);
    static void Event(const std::string& name, const EventParams* values);
};

// The payment-attribution service.
struct TrackingIO {
    static void Start(const std::string& key, const std::string& channel);
    static void ReportPayment(const std::string& transactionId, const std::string& paymentKind,
                              const std::string& currency, float amount);
};

// Only ever started; it takes no events.
class UmengDataTracker : public framework::SingletonComponent<UmengDataTracker>, public DataTracker {
public:
    void init(const std::string& parameters) override;
};

struct RangersAppLogPlugin {
    static void Start(const std::string& appId);
    static void SetUserProperty(const std::string& value, const std::string& key);
    static void SetUserUniqueID(const std::string& id);
    static void SetLogEvent(const std::string& eventName, const std::string& jsonParams);
};

}  // namespace services
