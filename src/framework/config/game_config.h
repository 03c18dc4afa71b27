/*
 * Describes one configuration row as plain data built up by inheritance: common advert and
 * analytics settings first, then the reward settings, then those of the game itself. The member
 * initializers matter at run time, because ConfigManager starts with a default-constructed
 * GameConfig, which readers get until a document has loaded. Each layer hands its own fields to
 * the JSON macros and names its base there, so the whole chain is read as a single row.
 */
#pragma once

// One row of the game configuration. Rows are never changed after parsing; they are shared and replaced
// whole. Many fields have no reader, and are kept because they belong to the format.

#include <optional>
#include <string>
#include <vector>

#include "engine/io/json.h"
#include "framework/config/ad_config.h"
#include "framework/config/red_packet_config.h"

namespace framework {

// Nothing here is virtual, so pass a row on as a reference or pointer to this type; copying a
// GameConfig into it by value would slice off the reward and game settings.
struct DefaultGameConfig {
    std::string userLabel = "UserA";
    // The weight of this row in the draw that GameConfigGroup::GetConfigByLabel falls back on when
    // no row has the wanted label.
    int labelRatio = 100;
    int adLoadInterval = 4;
    bool preloadAdBeforeShow = false;
    bool preloadAdAfterClose = false;
    bool preloadBeforeCheck = false;
    bool openErrorReport = false;
    bool openDataTracker = false;
    bool openDataTrackerBase = false;
    bool openTMWDataTracker = false;
    bool openNativeTips = false;
    bool openJV = false;
    double openDataTrackerProbability = 1.0;
    bool openThinkingDataTracker = false;
    bool openManualADLoad = false;
    bool openDebugLog = false;
    std::vector<std::string> atadInfoParameters;
    bool showAtadInfoParameters = false;
    int ReenterAdTime = 3;
    int OpenRedTimes = 5;
    // The one field of this struct without a getter; readers use the member directly.
    bool showUserAgreement = true;
    // Optional, so that a row without this block can be told from one whose block merely holds
    // defaults. Test it before dereferencing.
    std::optional<TrackIoConfig> trackIoConfig;
    int trackIOInit = 0;

    // The getters that return references point into the row, so the caller must hold its
    // GameConfigRow for as long as it uses the result.
    const std::string& getUserLabel() const { return userLabel; }
    int getLabelRatio() const { return labelRatio; }
    int getAdLoadInterval() const { return adLoadInterval; }
    bool shouldPreloadAdBeforeShow() const { return preloadAdBeforeShow; }
    bool shouldPreloadAdAfterClose() const { return preloadAdAfterClose; }
    bool shouldPreLoadBeforeCheck() const { return preloadBeforeCheck; }
    bool shouldOpenErrorReport() const { return openErrorReport; }
    bool shouldOpenDataTracker() const { return openDataTracker; }
    bool shouldOpenDataTrackerBase() const { return openDataTrackerBase; }
    bool shouldOpenTMWDataTracker() const { return openTMWDataTracker; }
    bool shouldOpenNativeTips() const { return openNativeTips; }
    bool shouldOpenJV() const { return openJV; }
    // Despite the prefix shared with the switches, this gives the number, 1.0 by default, and not
    // a yes or no. In a condition, any value but 0 would count as true.
    double shouldOpenDataTrackerProbability() const { return openDataTrackerProbability; }
    bool shouldOpenThinkingDataTracker() const { return openThinkingDataTracker; }
    bool shouldOpenADManualLoad() const { return openManualADLoad; }
    bool shouldOpenDebugLog() const { return openDebugLog; }
    const std::vector<std::string>& getAtadInfoParameters() const { return atadInfoParameters; }
    bool getShowAtadInfoParameters() const { return showAtadInfoParameters; }
    int getReenterAdTime() const { return ReenterAdTime; }
    int getOpenRedTimes() const { return OpenRedTimes; }
    const std::optional<TrackIoConfig>& getTrackIoConfig() const { return trackIoConfig; }
    int getTrackIOInit() const { return trackIOInit; }

    // The macro takes the member names themselves, odd capitals included, so a new setting has to
    // be added here as well as declared above, and renaming a member changes the format.
    JSON_FIELDS(userLabel, labelRatio, adLoadInterval, preloadAdBeforeShow, preloadAdAfterClose,
                preloadBeforeCheck, openErrorReport, openDataTracker, openDataTrackerBase, openTMWDataTracker,
                openNativeTips, openJV, openDataTrackerProbability, openThinkingDataTracker, openManualADLoad,
                openDebugLog, atadInfoParameters, showAtadInfoParameters, ReenterAdTime, OpenRedTimes,
                showUserAgreement, trackIoConfig, trackIOInit)
};

// What the adverts and the analytics see of a row.
using IGameConfig = DefaultGameConfig;

struct RedPacketGameConfig : DefaultGameConfig {
    RedPacketConfig redPacketConfig;  // absent: its defaults, which leave the rewards off

    JSON_FIELDS_AFTER(DefaultGameConfig, redPacketConfig)
};

// Seven names below also exist in RedPacketConfig, among them debugOn, redPacketServerUrl and the
// three getRedPacket intervals. They are separate values: setting one leaves its namesake inside
// redPacketConfig untouched.
struct GameConfig : RedPacketGameConfig {
    // May be empty; GameConfigHelper::GetLocalAdConfig takes the first entry through at() for that
    // reason.
    std::vector<AdConfig> adConfigs;
    int rewardADTipsCount = 5;
    bool OpenMLP = false;
    int continueButtonDelayTime = 2;
    int shootCountTriggerRedEnvelope = 5;
    int firstShowRedEnvelopeNeedShootCount = 1;
    int preLoadAdNeedShootBallNum = 10;
    float showRedEnvelopeWaitTime = 0.5f;
    int mergeCountTriggerRedEnvelope = 4;
    int firstShowRedEnvelopeNeedMergeCount = 1;
    bool switchMerge = true;
    int openCommentPromptPercent = 0;
    bool debugOn = false;
    // Defaults to false here but to true in RedPacketConfig, so check which of the two a reader
    // uses.
    bool isForceOpenRed = false;
    bool isADSuccessCountTime = false;
    std::vector<std::string> redPacketServerUrl;
    // The three intervals start at 0 here, against 50, 30 and 20 for their namesakes in
    // redPacketConfig.
    float getRedPacketSuccessInterval = 0;
    float getRedPacketFailInterval = 0;
    float getRedPacketWaitInterval = 0;
    bool showPrivacy = false;
    int cashLimit = 100;
    int triggerRedNeedCount = 3;
    int triggerInvByUpgrade = 3;
    int triggerInvByLose = 3;
    int triggerComment = 1;
    int showComment = 11;
    float popInterval = 15;
    float checkRedTime = 15;
    int cashTriggerInv = 2;

    JSON_FIELDS_AFTER(RedPacketGameConfig, adConfigs, rewardADTipsCount, OpenMLP, continueButtonDelayTime,
                      shootCountTriggerRedEnvelope, firstShowRedEnvelopeNeedShootCount,
                      preLoadAdNeedShootBallNum, showRedEnvelopeWaitTime, mergeCountTriggerRedEnvelope,
                      firstShowRedEnvelopeNeedMergeCount, switchMerge, openCommentPromptPercent, debugOn,
                      isForceOpenRed, isADSuccessCountTime, redPacketServerUrl, getRedPacketSuccessInterval,
                      getRedPacketFailInterval, getRedPacketWaitInterval, showPrivacy, cashLimit,
                      triggerRedNeedCount, triggerInvByUpgrade, triggerInvByLose, triggerComment, showComment,
                      popInterval, checkRedTime, cashTriggerInv)
};

}  // namespace framework
