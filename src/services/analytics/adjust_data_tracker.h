#pragma once

// Keeps the network that the installation is attributed to. It sends no events.

#include "framework/singletons/singletons.h"
#include "services/analytics/data_tracker.h"

namespace services {

class AdjustDataTracker : public framework::SingletonComponent<AdjustDataTracker>, public DataTracker {
public:
    // The load-time hook.
    static void StartUp();

    std::string AdjustAttributionNetWork() const;  // empty while it is unknown
    void SetAdjustAttributionNetWork(const std::string& network);
    bool isOrganic() const;
    // Answers at once, or when the network becomes known.
    void GetInstallStatus(std::function<void(bool)> isOrganicCallBack);

private:
    std::function<void(bool)> checkCallBackAction;
};

}  // namespace services
