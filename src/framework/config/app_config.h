#pragma once

// The packaged configuration of this build. The file may also hold settings that only packaging reads.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "framework/config/ad_config.h"

namespace framework {

struct LocalizedConfig {
    std::string lang;
    std::string configURL;  // {0} is the version and {1} the time in milliseconds
    std::string talkingDataKey;

    JSON_FIELDS(lang, configURL, talkingDataKey)
};

class AppConfig {
public:
    static constexpr const char* CHANNEL_ID_KEY = "__CHANNEL_ID__";

    // Reads the packaged file, with the keys of `overrides` in place of its own. Throws StartupError.
    static AppConfig& Load(const engine::Json& overrides);
    // The first use completes the record: event names, channel and log filter.
    static AppConfig& Instance();

    static std::string lang();
    const LocalizedConfig& GetLocalizedConfig(std::string_view language = lang()) const;
    // The first channel ever seen on a device stays for good.
    std::string GetChannelID();
    // The name under which a service takes an event; none when it doesn't take it.
    std::optional<std::string> GetThinkingdatEvent(const std::string& eventName) const;
    std::optional<std::string> GetTrackingIOEvent(const std::string& eventName) const;
    std::optional<std::string> GetAdjustTrackEvent(const std::string& eventName) const;
    std::string GetFakeOrRealApplicationID() const;
    AdLoadType GetAdLoadType() const { return adLoadTypeEnum; }
    void IsShowLog() const;

    std::string applicationID;
    std::string fakeApplicationID;
    std::string adLoadType;
    AdLoadType adLoadTypeEnum = AdLoadType::NONE;
    std::string adjustKey;
    std::string channelID = "default";
    std::vector<LocalizedConfig> localizedConfigs;
    std::string appFlyersKey;
    std::string trackingIOKey;
    std::string thinkingdataKey;
    std::string thinkingdataAppcode;
    std::string thinkingdataUrl;
    std::string RangersAppLogId;
    std::vector<std::string> thinkingdatEvent;
    std::string umengKey;
    bool trackingIOManualInit = true;
    std::string wxAppId;
    std::vector<std::string> trackingIOEvent;
    std::vector<std::string> adjustTrackEvent;
    std::string userAgreementUrl;
    std::string privacyPolicyUrl;
    std::string kavoMd5Key;
    bool isPercentADChose = false;
    bool debug = false;

    // What a phone would know from the package.
    std::string identifier, version;
    // Deployment.
    std::string secretKey;  // scrambles the bodies of the reward server
    std::string recordKey;  // scrambles record files
    std::string textKey;    // scrambles the text embedded in the localisation
    std::string eventServerUrl, errorServerUrl;
    engine::Json desktop;  // how the stand-ins for the phone behave

    JSON_FIELDS(applicationID, fakeApplicationID, adLoadType, adLoadTypeEnum, adjustKey, channelID,
                localizedConfigs, appFlyersKey, trackingIOKey, thinkingdataKey, thinkingdataAppcode,
                thinkingdataUrl, RangersAppLogId, thinkingdatEvent, umengKey, trackingIOManualInit, wxAppId,
                trackingIOEvent, adjustTrackEvent, userAgreementUrl, privacyPolicyUrl, kavoMd5Key,
                isPercentADChose, debug, identifier, version, secretKey, recordKey, textKey, eventServerUrl,
                errorServerUrl, desktop)

private:
    void init();

    bool initialised_ = false;
    std::map<std::string, std::string> thinkingdatEventDict, trackingIOEventDict, adjustTrackEventDict;
};

}  // namespace framework
