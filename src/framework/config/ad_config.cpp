/*
 * Splits the comma-separated ID strings of an advert network, without trimming spaces.
 */
#include "framework/config/ad_config.h"

namespace framework {
namespace {

std::vector<std::string> SplitIds(const std::string& text) {
    // Starting with one piece makes "" give one empty ID and "a,,b" give three.
    std::vector<std::string> ids(1);
    for (const char character : text) {
        if (character == ',') {
            ids.emplace_back();
        } else {
            ids.back() += character;
        }
    }
    return ids;
}

}  // namespace

std::vector<std::string> AdConfig::getRewardIDs() const {
    return SplitIds(rewardID);
}

std::vector<std::string> AdConfig::getInterstitialIDs() const {
    return SplitIds(interstitialID);
}

}  // namespace framework
