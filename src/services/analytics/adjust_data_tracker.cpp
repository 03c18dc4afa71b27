/*
 * Keeps the attribution network in the preferences and answers whether the installation is
 * organic. A question asked too early waits in checkCallBackAction until the network is set.
 */
#include "services/analytics/adjust_data_tracker.h"

#include <algorithm>

#include "engine/io/prefs.h"
#include "services/analytics/data_tracking_manager.h"

namespace services {
namespace {

constexpr const char* kNetworkKey = "AdjustAttributionNetWork";

}  // namespace

void AdjustDataTracker::StartUp() {
    DataTrackingManager::Instance().RegisterTracker(Instance());
}

std::string AdjustDataTracker::AdjustAttributionNetWork() const {
    return engine::Rt().prefs().GetString(kNetworkKey);
}

void AdjustDataTracker::SetAdjustAttributionNetWork(const std::string& network) {
    engine::Rt().prefs().SetString(kNetworkKey, network);
    // Runs after the network is stored, since GetInstallStatus reads it back. The slot is emptied
    // first, and an empty network puts the callback back to wait.
    GetInstallStatus(std::exchange(checkCallBackAction, nullptr));
}

bool AdjustDataTracker::isOrganic() const {
    return std::ranges::equal(AdjustAttributionNetWork(), std::string_view("organic"), {},
                              [](unsigned char c) { return std::tolower(c); });
}

void AdjustDataTracker::GetInstallStatus(std::function<void(bool)> isOrganicCallBack) {
    if (AdjustAttributionNetWork().empty()) {
        checkCallBackAction = std::move(isOrganicCallBack);
    } else if (isOrganicCallBack) {
        isOrganicCallBack(isOrganic());
    }
}

}  // namespace services
