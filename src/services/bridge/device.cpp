#include "services/bridge/device.h"

#include "services/bridge/game_plugin.h"
#include "services/bridge/native_call.h"
#include "services/bridge/plugin_names.h"
#include "services/environment.h"

namespace services {
namespace {

using engine::Rt;

// Game time is a sum of frame lengths, so "exactly the interval" can fall short by a rounding error.
constexpr double kTimeToleranceSeconds = 1e-6;

DeviceInfo ReadDeviceInfo() {
    const engine::DeviceFacts& facts = Rt().native().device();
    return {.Device = "android",
            .DeviceIdfv = GamePlugin::GetAndroidID(),
            .deviceName = facts.name,
            .DeviceType = facts.model,
            .DeviceVersion = facts.operatingSystem,
            .DeviceIdfa = DeviceUtils::getDeviceIdfa(),
            .DeviceUDID = facts.uniqueId,
            .AppVersion = App().version};
}

engine::NativeRef FindVibrator() {
    return OrNothing(
        [] { return Rt().native().Activity()->Call("getSystemService", {"vibrator"}).AsObject(); });
}

constinit engine::PerRun<DeviceInfo> deviceInfo{ReadDeviceInfo};
constinit engine::PerRun<engine::NativeRef> Vibrator{FindVibrator};
constinit engine::PerRun<double> lastVibrateTime;

}  // namespace

std::string Mention(const std::string& identifier) {
    return identifier.empty() ? "(none)" : "(set)";
}

std::string DeviceUtils::getDeviceIdfa() {
    return OrNothing([] {
        const auto resolver = Rt().native().Activity()->Call("getContentResolver");
        return Rt().native().Call(plugins::kSecureSettings, "getString", {resolver, "android_id"}).AsString();
    });
}

std::string DeviceUtils::getDeviceUDID() {
    return Rt().native().device().uniqueId;
}

const DeviceInfo& DeviceInfo::Instance() {
    return *deviceInfo;
}

void IOSVibratePlugin::vibrateShort(int64_t timeInMillis) {
    const double now = Rt().clock().time();
    if (now - *lastVibrateTime < vibrateMinInterval - kTimeToleranceSeconds) return;
    *lastVibrateTime = now;
    if (*Vibrator) engine::RunGuarded([&] { (*Vibrator)->Call("vibrate", {timeInMillis}); });
}

}  // namespace services
