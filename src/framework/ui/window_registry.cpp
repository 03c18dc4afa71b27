/*
 * Keeps a map from class name to factory function, held per run; registering a name again replaces
 * its factory, and the listed names come out in sorted order.
 */
#include "framework/ui/window_registry.h"

#include <map>

namespace framework {

namespace {
engine::PerRun<std::map<std::string, WindowFactory>> factories;
}

void RegisterWindow(const std::string& className, WindowFactory make) {
    (*factories)[className] = make;
}

WindowFactory FindWindowFactory(const std::string& className) {
    const auto found = factories->find(className);
    return found == factories->end() ? nullptr : found->second;
}

std::vector<std::string> RegisteredWindows() {
    std::vector<std::string> names;
    for (const auto& [name, make] : *factories) names.push_back(name);
    return names;
}

}  // namespace framework
