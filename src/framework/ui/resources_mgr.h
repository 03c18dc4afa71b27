#pragma once

#include "framework/singletons/singletons.h"

namespace framework {

// Finds window templates under a list of path prefixes.
class ResourcesMgr : public MonoSingleton<ResourcesMgr> {
public:
    void SetLoadExtraPath(const std::string& path);
    // Calls back at once with the path of the first template found, and not at all when there is none.
    void LoadAsset(const std::string& assetName,
                   const std::function<void(const std::string& path)>& loaded) const;

private:
    std::vector<std::string> loadExtraPath;
};

}  // namespace framework
