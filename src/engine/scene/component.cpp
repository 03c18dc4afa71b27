/*
 * Keeps a component's hooks in step with its enabled flag and its node's activity. Node calls
 * Refresh when activity changes and Finish when a subtree dies, while Scene reads live_ to choose
 * whose per-frame hooks to run.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Destroy() {
    if (ending_) return;
    Finish();
    MarkDead();
    if (node_->canvas_ == this) node_->canvas_ = nullptr;
    auto place = std::ranges::find(node_->components_, this, &std::unique_ptr<Component>::get);
    // The scene keeps the object until the frame ends, because this call may come from one of the
    // component's own hooks.
    Rt().scene().FreeAtEndOfFrame(std::move(*place));
    node_->components_.erase(place);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node_->activeInHierarchy()) return {};
    RoutineHandle handle = engine::StartRoutine(*this, std::move(routine));
    // If starting the routine deactivated the node, StopAllRoutines missed this handle, which
    // isn't in routines_ yet.
    if (!node_->activeInHierarchy()) handle.Stop();
    std::erase_if(routines_, [](const RoutineHandle& old) { return !old.IsRunning(); });
    routines_.push_back(handle);
    return handle;
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : routines_) routine.Stop();
    routines_.clear();
}

std::vector<Node*> Component::BoundField(std::string_view field) const {
    std::vector<Node*> nodes;
    for (const auto& [name, node] : bound_) {
        if (name == field && node) nodes.push_back(node.get());
    }
    return nodes;
}

// Brings the hooks in line with the flags. Any hook may change the flags again.
void Component::Refresh() {
    if (!ending_ && !created_ && node_->activeInHierarchy()) {
        created_ = true;
        RunGuarded([this] { OnCreate(); });
    }
    if (ending_) return;
    if (!node_->activeInHierarchy()) StopAllRoutines();

    const bool live = enabled_ && node_->activeInHierarchy();
    // The new state is stored before the hook runs, so an OnEnable that disables the component
    // gets its OnDisable from the nested call.
    if (live == std::exchange(live_, live)) return;
    if (live && !std::exchange(listed_, true)) Rt().scene().listed_.push_back(this);
    RunGuarded([&] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(ending_, true)) return;
    if (std::exchange(live_, false)) RunGuarded([this] { OnDisable(); });
    if (created_) RunGuarded([this] { OnDestroy(); });
}

}  // namespace engine
