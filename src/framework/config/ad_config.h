/*
 * Holds the advert settings as plain records whose member initialisers are the defaults and whose
 * JSON_FIELDS lists name what takes part in the JSON conversion. The only logic is small: two ID
 * strings are split into lists on request, and the load timeout has a test for whether it applies.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/io/json.h"

namespace framework {

// How the advert manager chooses among its networks.
enum class AdLoadType { NONE, Percent, Composite, PercentEach };

// One advert network's settings.
struct AdConfig {
    std::string adID;
    std::string subAdID;
    bool enableInterstitial = false;
    bool enableReward = false;
    bool enableBanner = false;
    bool enableNative = false;
    bool enableSplash = false;
    bool enableReenterAd = true;
    // Separate from app_id further down: both are in the JSON list, and nothing here copies one
    // into the other.
    std::string appID;
    // May hold several IDs with commas between them; getRewardIDs splits the string anew on each
    // call, so a change here shows at once.
    std::string rewardID;
    // Also a comma-separated list, read through getInterstitialIDs. The other ID strings have no
    // such splitter here.
    std::string interstitialID;
    std::string imageInterstitialID;
    std::string bannerID;
    std::string nativeID;
    std::string splashID;
    std::string appKey;
    std::string testDevices;
    std::string extraInfo;
    bool debug = false;
    // Zero or less means that no timeout applies, so the default leaves it off.
    int loadTimeout = 0;
    bool enableErrorReport = false;
    int reportInterval = 60;
    bool isIgnoreReady = false;
    bool isIgnoreBusy = false;
    std::vector<std::string> atadInfoParameters;
    bool showAtadInfoParameters = false;
    bool trackingRevenue = false;
    bool trackingInterstitialRevenue = false;
    std::string app_id;
    std::string slot_id;
    std::string adsourceId;
    int bannerAutoSwitchInterval = 30;
    float defaultRewardPrice = 10;
    float defaultInterPrice = 10;
    bool isHighPrice = false;
    int percentWeight = 1;
    bool serverReward = true;

    // Split at the commas, keeping empty pieces; never an empty list.
    std::vector<std::string> getRewardIDs() const;
    std::vector<std::string> getInterstitialIDs() const;
    bool checkLoadTimeout() const { return loadTimeout > 0; }
    // A new member must be added here too, or the conversion passes it by and it keeps its
    // initialiser.
    JSON_FIELDS(adID, subAdID, enableInterstitial, enableReward, enableBanner, enableNative, enableSplash,
                enableReenterAd, appID, rewardID, interstitialID, imageInterstitialID, bannerID, nativeID,
                splashID, appKey, testDevices, extraInfo, debug, loadTimeout, enableErrorReport,
                reportInterval, isIgnoreReady, isIgnoreBusy, atadInfoParameters, showAtadInfoParameters,
                trackingRevenue, trackingInterstitialRevenue, app_id, slot_id, adsourceId,
                bannerAutoSwitchInterval, defaultRewardPrice, defaultInterPrice, isHighPrice, percentWeight,
                serverReward)
};

// The conversion rules of rewarded adverts; EvalUtils evaluates their expressions.
struct TrackIoConfig {
    std::vector<std::string> RV10Eval;
    std::string trackIOInitEval;
    int RV10Condition = 1;
    double RV10Ecpm = 50;
    std::vector<std::string> TrackIOEval;
    std::vector<std::string> TrackIOEvents;
    std::vector<std::string> ShuShuEval;
    std::vector<std::string> ShuShuEvents;

    // These names double as the keys in the JSON, so renaming a member also changes the format.
    JSON_FIELDS(RV10Eval, trackIOInitEval, RV10Condition, RV10Ecpm, TrackIOEval, TrackIOEvents, ShuShuEval,
                ShuShuEvents)
};

}  // namespace framework
