/*
 * Keeps a list of prefixes without duplicates and tries them in the order they were added.
 */
#include "framework/ui/resources_mgr.h"

#include <algorithm>

namespace framework {

void ResourcesMgr::SetLoadExtraPath(const std::string& path) {
    if (!std::ranges::count(loadExtraPath, path)) loadExtraPath.push_back(path);
}

void ResourcesMgr::LoadAsset(const std::string& assetName,
                             const std::function<void(const std::string&)>& loaded) const {
    for (const std::string& prefix : loadExtraPath) {
        // Joined as they stand, so a prefix needs its own slash: "UI/" and "ExampleWindow" give
        // "UI/ExampleWindow".
        if (loaded && engine::TemplateExists(prefix + assetName)) return loaded(prefix + assetName);
    }
}

}  // namespace framework
