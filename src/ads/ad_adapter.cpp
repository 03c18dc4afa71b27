/*
 * Keeps a table of adapter makers by class name. RegisterAdapter fills it, a repeated name
 * replacing the earlier maker; CreateAdapter derives the name from the network id, makes the
 * adapter and calls its init before handing it over.
 */
#include "ads/ad_adapter.h"

#include <map>

#include "engine/core/per_run.h"
#include "framework/util/game_utils.h"

namespace ads {
namespace {

constinit engine::PerRun<std::map<std::string, AdapterMaker>> makers;

}  // namespace

void RegisterAdapter(const std::string& className, AdapterMaker make) {
    (*makers)[className] = std::move(make);
}

std::unique_ptr<IAdAdapter> CreateAdapter(const AdConfig& config) {
    const auto maker = makers->find(framework::GameUtils::Capitialize(config.adID) + "AdAdapter");
    if (maker == makers->end()) {
        engine::LogError("AdAdapter is Null![adID=" + config.adID + "]");
        return nullptr;
    }
    std::unique_ptr<IAdAdapter> adapter = maker->second();
    adapter->init(config.appID, config.appKey, config);
    return adapter;
}

}  // namespace ads
