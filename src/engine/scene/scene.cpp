/*
 * Holds the top of the node tree, runs the components' hooks for each phase of a frame and keeps
 * destroyed objects until it ends. Components join listed_ on becoming live, and EndFrame drops
 * those that no longer are; in between, an entry may have gone dead, so live_ is tested before
 * each hook.
 */
#include "engine/scene/scene.h"

#include "engine/runtime.h"

namespace engine {

Scene::Scene() : top_(new Node) {
    top_->activeInHierarchy_ = true;
}

Scene::~Scene() = default;

Node* Scene::Find(std::string_view name) const {
    const Node* found = nullptr;
    top_->Visit(false, [&](const Node& node) {
        if (!found && &node != top_.get() && node.name == name) found = &node;
    });
    return const_cast<Node*>(found);
}

bool Scene::SendMessage(std::string_view nodeName, std::string_view method, const std::string& text) {
    const Node* node = Find(nodeName);
    bool taken = false;
    for (size_t i = 0; node && node->IsAlive() && i < node->components().size(); ++i) {
        if (!RunGuarded([&] { taken |= node->components()[i]->OnMessage(method, text); })) taken = true;
    }
    return taken;
}

void Scene::FreeAtEndOfFrame(std::shared_ptr<Object> object) {
    destroyed_.push_back(std::move(object));
}

void Scene::RunFirstFrameHooks() {
    // Hooks may append to listed_, which would invalidate iterators. The index also reaches the
    // newcomers in this same pass.
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i];
        if (component->live_ && !std::exchange(component->started_, true)) {
            RunGuarded([&] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunHook(void (Component::*hook)()) {
    for (size_t i = 0; i < listed_.size(); ++i) {
        Component* component = listed_[i];
        if (component->live_ && component->started_) RunGuarded([&] { (component->*hook)(); });
    }
}

void Scene::RunFixedSteps(double seconds) {
    // The remainder carries over: 0.05 seconds give two steps and leave 0.01 for the next frame.
    unsteppedSeconds_ += seconds;
    for (; unsteppedSeconds_ >= Runtime::kFixedStepSeconds; unsteppedSeconds_ -= Runtime::kFixedStepSeconds) {
        RunHook(&Component::OnFixedStep);
    }
}

void Scene::RunLateHooks() {
    // What became live during this frame starts now, so that it is laid out before it is first drawn.
    RunFirstFrameHooks();
    RunHook(&Component::OnLateFrame);
    RunHook(&Component::OnLayout);
}

void Scene::RunFocusHooks(bool focused) {
    for (Component* component : std::vector(listed_)) {
        if (component->live_) RunGuarded([&] { component->OnFocus(focused); });
    }
}

void Scene::Quit() {
    for (Component* component : std::vector(listed_)) {
        if (component->live_) RunGuarded([&] { component->OnQuit(); });
    }
    top_->Finish();
    // The list holds plain pointers, so it is emptied before the nodes that own the components are
    // freed.
    listed_.clear();
    top_->children_.clear();
    destroyed_.clear();
}

void Scene::EndFrame() {
    // Clearing the component's own flag lets Refresh list it again later. This must precede the
    // freeing below, as it reads components that may be about to go.
    std::erase_if(listed_, [](Component* component) { return !(component->listed_ = component->live_); });
    std::exchange(destroyed_, {});
}

}  // namespace engine
