#pragma once

#include <cstdint>
#include <string>

namespace services {

struct DeviceUtils {
    static std::string getDeviceIdfa();  // the Android ID; empty on failure
    static std::string getDeviceUDID();
};

// How the log names a device identifier: whether there is one, never what it is.
std::string Mention(const std::string& identifier);

struct DeviceInfo {
    // Read once for each run.
    static const DeviceInfo& Instance();

    std::string Device;
    std::string DeviceIdfv;
    std::string deviceName;
    std::string DeviceType;
    std::string DeviceVersion;
    std::string DeviceIdfa;
    std::string DeviceUDID;
    std::string AppVersion;
};

struct IOSVibratePlugin {
    static constexpr double vibrateMinInterval = 0.2;  // seconds of game time

    // Dropped when it follows the last accepted call too closely.
    static void vibrateShort(int64_t timeInMillis);
    static bool isAndroid() { return true; }
};

}  // namespace services
