/*
 * Each operation logs the call and then runs the caller's targets in turn. The log comes first, so
 * it is written even when a target throws. With no targets, the logging is all that happens.
 */
#include "ads/ad_show_listener.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace ads {
namespace {

// `{0}` stands twice, so the close of unit 42 reads "AdShowListener onClose onClose codeID:42".
std::string ShowLine(std::string_view operation, const std::string& codeID) {
    return fmt::format("AdShowListener {0} {0} codeID:{1}", operation, codeID);
}

}  // namespace

void AdShowListener::onAdClicked(const std::string& codeID) const {
    engine::LogInfo(ShowLine("onAdClicked", codeID));
    onAdClickedListener(codeID);
}

void AdShowListener::onAdShow(const std::string& codeID) const {
    engine::LogInfo(ShowLine("onAdShow", codeID));
    onAdShowListener(codeID);
}

void AdShowListener::onDissmiss(const std::string& codeID) const {
    engine::LogInfo(ShowLine("onDissmiss", codeID));
    onDissmissListener(codeID);
}

void AdShowListener::onError(const std::string& codeID, const std::string& message) const {
    engine::LogInfo(ShowLine("onError", codeID) + ", message:" + message);
    onErrorListener(codeID, message);
}

void AdShowListener::onComplete(const std::string& codeID) const {
    engine::LogInfo(ShowLine("onComplete", codeID));
    onCompleteListener(codeID);
}

void AdShowListener::onClose(const std::string& codeID, const AdInfo* adInfo) const {
    engine::LogInfo(ShowLine("onClose", codeID));
    // Only this log line depends on the revenue record. A null record is passed on to the targets
    // as it is, so a target has to test it before reading the price.
    if (adInfo)
        engine::LogInfo(fmt::format("price +++{}ad_source_id +++{}", adInfo->price, adInfo->ad_source_id));
    onCloseListener(codeID, adInfo);
}

void AdLoadListener::onSuccess(const std::string& codeID) const {
    engine::LogInfo("AdLoadListener onSuccess codeID:" + codeID);
    onSuccessListener(codeID);
}

void AdLoadListener::onError(const std::string& codeID, const std::string& message) const {
    engine::LogInfo("AdLoadListener onError onError codeID:" + codeID + ", message:" + message);
    onErrorListener(codeID, message);
}

}  // namespace ads
