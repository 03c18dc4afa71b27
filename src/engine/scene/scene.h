#pragma once

// The scene owns every node and calls the hooks of the live components, in the order they became live.

#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace engine {

class Scene {
public:
    Scene();
    ~Scene();

    // The hidden parent of the root nodes.
    Node& top() const { return *top_; }

    // The first active node of that name, in hierarchy order.
    Node* Find(std::string_view name) const;
    // The first component of that type on an active node, in hierarchy order.
    template <class T>
    T* FindComponent() const {
        return top_->GetInChildren<T>();
    }
    // Gives a named message to the components of the named node; false when none of them took it.
    bool SendMessage(std::string_view nodeName, std::string_view method, const std::string& text);

    // Keeps an object's memory until the end of the frame.
    void FreeAtEndOfFrame(std::shared_ptr<Object> object);

private:
    friend class Component;
    friend class Runtime;

    void RunFirstFrameHooks();
    void RunHook(void (Component::*hook)());
    void RunFixedSteps(double seconds);
    void RunFrameHooks() { RunHook(&Component::OnFrame); }
    void RunLateHooks();
    void RunFocusHooks(bool focused);
    void Quit();  // runs the quit hooks and destroys every node
    void EndFrame();

    std::unique_ptr<Node> top_;
    std::vector<Component*> listed_;
    std::vector<std::shared_ptr<Object>> destroyed_;
    double unsteppedSeconds_ = 0;
};

}  // namespace engine
