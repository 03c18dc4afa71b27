#pragma once

// What the event tracker exchanges with its server and keeps in its files.

#include "engine/io/json.h"

namespace services {

struct BatchTrackData {
    std::string eventName;  // or the server's id for it, in decimal
    int64_t clientTime = 0;
    engine::Json extendParams = engine::Json::Object();
    JSON_FIELDS(eventName, clientTime, extendParams)
};

struct TrackData {
    std::string version, gamePackage, deviceUDID, userType, playerId;
    std::vector<BatchTrackData> batchTrackData;
    JSON_FIELDS(version, gamePackage, deviceUDID, userType, playerId, batchTrackData)
};

struct LoginData {
    std::string device, deviceModel, operatingSystem, version, deviceIdfa, internet, gamePackage, deviceUDID,
        channel, AndroidID, IMEI, OAID, playerId, userType;
    JSON_FIELDS(device, deviceModel, operatingSystem, version, deviceIdfa, internet, gamePackage, deviceUDID,
                channel, AndroidID, IMEI, OAID, playerId, userType)
};

struct EventKey {
    int id = 0;  // 0 keeps the name
    std::string name;
    int off = 0;
    JSON_FIELDS(id, name, off)
};

using EventKeys = std::optional<std::vector<EventKey>>;

struct ConfigAuthData {
    int intervalTime = 0;
    int poolSize = 0;
    int loginRetryCount = 0;
    EventKeys data;
    JSON_FIELDS(intervalTime, poolSize, loginRetryCount, data)
};

struct EventHandlerData {
    EventKeys data;
    JSON_FIELDS(data)
};

}  // namespace services
