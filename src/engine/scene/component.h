#pragma once

// A component gives a node behaviour. It is live while it is enabled and its node is active in the hierarchy.

#include <string_view>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"

namespace engine {

class Binder;
class Node;

class Component : public Object {
public:
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }
    // Removes this component and leaves its node.
    void Destroy();

    // Unlike the free StartRoutine, this one also ends when the node is deactivated, and doesn't start on an
    // inactive node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes the component's settings and widgets from its template; see BIND_FIELDS. Runs before OnCreate.
    virtual void Bind(Binder&) {}
    // The nodes that Bind stored under a field's name; empty when there is no such field.
    std::vector<Node*> BoundField(std::string_view field) const;

    // Answers a named message from a native plug-in; false when the component has no such method.
    virtual bool OnMessage(std::string_view /*method*/, const std::string& /*text*/) { return false; }

protected:
    // Once, when the node is first active in the hierarchy; a parent's before its children's.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the first per-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    // After the late hooks; for components that place nodes.
    virtual void OnLayout() {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    // Only after OnCreate has run.
    virtual void OnDestroy() {}

private:
    friend class Binder;
    friend class Node;
    friend class Scene;

    void Refresh();
    void Finish();

    Node* node_ = nullptr;
    bool enabled_ = true, created_ = false, live_ = false, started_ = false, listed_ = false, ending_ = false;
    std::vector<RoutineHandle> routines_;
    std::vector<std::pair<const char*, Weak<Node>>> bound_;
};

// Marks a component that stands for a whole screen or window, for the tools that list them.
class Screen {
public:
    virtual ~Screen() = default;
    virtual std::string ScreenName() const = 0;  // empty while it is not to be listed
};

}  // namespace engine
