/*
 * Finds or makes the root nodes that singletons are placed under, and logs missing templates.
 */
#include "framework/singletons/singletons.h"

namespace framework::detail {

engine::Node& RootNamed(const std::string& name) {
    // Looks only at the direct children of the scene's top; the first match wins.
    for (const auto& root : engine::Rt().scene().top().children()) {
        if (root->name == name) return *root;
    }
    return engine::Node::Create(name);
}

void LogTemplateNotFound(const std::string& className) {
    engine::LogError("The template of " + className + " is not found");
}

}  // namespace framework::detail
