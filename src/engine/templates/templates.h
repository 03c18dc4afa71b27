#pragma once

// Templates are XML files under assets/, addressed by path without the extension ("UI/Red2TipsWindow").
// docs/templates.md describes the format.

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

// Names the file and what is wrong in it.
struct TemplateError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

void RegisterComponent(const std::string& name, ComponentFactory make);
ComponentFactory FindComponentFactory(std::string_view name);  // null when it is not registered

// Lets templates use these components under their class names.
template <class... T>
void RegisterComponents() {
    (RegisterComponent(ClassName<T>(), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }),
     ...);
}

bool TemplateExists(std::string_view path);
// Builds the template under the parent, or as a root of the scene. All of it is bound before any of it is
// created. Throws TemplateError, and then leaves nothing behind.
Node& Instantiate(std::string_view path, Node* parent = nullptr);
Node& InstantiateXml(std::string_view xml, Node* parent = nullptr);
// Builds a node again from its place in its template. The copy takes the original's rectangle and active
// flag; everything else is as the template has it, not as code has changed it since.
Node& Clone(const Node& original, Node* parent);

template <class T>
requires std::is_base_of_v<Component, T> T& Clone(const T& original, Node* parent) {
    return *Clone(original.node(), parent).template Get<T>();
}

// Instantiates a template and returns the component that its root must carry.
template <class T>
T& Instantiate(std::string_view path, Node* parent = nullptr) {
    Node& root = Instantiate(path, parent);
    if (T* component = root.Get<T>()) return *component;
    root.Destroy();
    throw TemplateError(std::string(path) + ": the root has no " + ClassName<T>());
}

}  // namespace engine
