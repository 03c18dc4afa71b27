#pragma once

// Forwards the events that the app configuration gives a ThinkingData name, each with a few facts about the
// player or, for a shown advert, with its revenue.

#include "framework/singletons/singletons.h"
#include "services/analytics/data_tracker.h"

namespace services {

class ThinkingDataTracker : public framework::SingletonComponent<ThinkingDataTracker>, public DataTracker {
public:
    // The load-time hook; does nothing without a ThinkingData key.
    static void StartUp();

    void init(const std::string& parameters) override;
    void trackEvent(const std::string& eventName, const std::string& label, const EventParams* parameters,
                    const EventParams* atadInfoParameters) override;
    void userSet(const std::string& parameters) override;
};

}  // namespace services
