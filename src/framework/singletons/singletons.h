#pragma once

// The singleton bases of the managers. They differ in how the one instance comes into being; all of them end
// with the runtime. Scene objects belong to the main thread, and so do these accessors.
//
// An accessor that can fail returns a pointer. One that cannot returns a reference.

#include <memory>

#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"

namespace framework {

namespace detail {

// The root node of that name, made when it is missing.
engine::Node& RootNamed(const std::string& name);
void LogTemplateNotFound(const std::string& className);

template <class T>
std::vector<T*> AllInScene() {
    return engine::Rt().scene().top().GetAllInChildren<T>();
}

}  // namespace detail

// Found in the scene, or created under "UIFramework". A second one loses its whole node.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T& GetInstance() {
        if (!*instance) *instance = engine::Rt().scene().FindComponent<T>();
        if (!*instance)
            engine::Node::Create(engine::ClassName<T>(), &detail::RootNamed("UIFramework")).template Add<T>();
        return **instance;
    }
    static void DestroyInstance() {
        if (*instance) (*instance)->node().Destroy();
    }

protected:
    virtual void Init() {}
    void OnCreate() override {
        if (!*instance) *instance = static_cast<T*>(this);
        if (&(*instance)->node() != &node()) return node().Destroy();
        Init();
    }

private:
    static inline engine::PerRun<engine::Weak<T>> instance;
};

// Found in the scene, or created on a node named after the class. A second one loses only itself.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T& Instance() { return CreateInstance(); }
    static T& CreateInstance() {
        if (!*instance) *instance = engine::Rt().scene().FindComponent<T>();
        if (!*instance) {
            engine::LogInfo("Create singleton object: " + engine::ClassName<T>());
            engine::Node::Create(engine::ClassName<T>()).template Add<T>();
        }
        return **instance;
    }
    static bool IsInstantiated() { return static_cast<bool>(*instance); }

protected:
    virtual void AwakeValidly() {}
    void OnCreate() override {
        if (CheckInstance()) AwakeValidly();
    }
    bool CheckInstance() {
        if (!*instance) *instance = static_cast<T*>(this);
        if (instance->get() == this) return true;
        Destroy();
        return false;
    }

private:
    static inline engine::PerRun<engine::Weak<T>> instance;
};

// The first one in the scene, or a new one. Null once the program is quitting.
template <class T>
class SimplenessMonoSingle : public engine::Component {
public:
    static T* Instance() {
        const std::string& name = engine::ClassName<T>();
        if (engine::Rt().isQuitting()) {
            engine::LogWarning(
                "[Singleton] " + name +
                " already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (*_instance) return _instance->get();
        auto found = detail::AllInScene<T>();
        if (found.size() > 1)
            engine::LogWarning("[Singleton] " + name + " should never be more than 1 in scene!");
        *_instance = found.empty() ? &engine::Node::Create("(singleton) " + name).Add<T>() : found.front();
        return _instance->get();
    }

private:
    static inline engine::PerRun<engine::Weak<T>> _instance;
};

// The first one in the scene, or a new one. Null from the destruction of one until the creation of the next.
template <class T>
class RedPacketSingletonComponent : public engine::Component {
public:
    static T* Instance() {
        const std::string& name = engine::ClassName<T>();
        if (*applicationIsQuitting) {
            engine::LogWarning(
                "[Singleton] Instance '" + name +
                "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        if (*_instance) return _instance->get();
        auto found = detail::AllInScene<T>();
        if (found.size() > 1) {
            engine::LogError(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
        }
        *_instance = found.empty() ? &engine::Node::Create("(singleton) " + name).Add<T>() : found.front();
        return _instance->get();
    }

protected:
    void OnCreate() override { *applicationIsQuitting = false; }
    void OnDestroy() override { *applicationIsQuitting = true; }

private:
    static inline engine::PerRun<engine::Weak<T>> _instance;
    static inline engine::PerRun<bool> applicationIsQuitting;
};

// Built under "GameManagers" from the template named after the class. Null when that is missing.
template <class T>
class GlobalObjectSingleton : public engine::Component {
public:
    static T* GetInstance() {
        if (*s_instance) return s_instance->get();
        try {
            *s_instance = engine::Instantiate<T>("Prefabs/" + engine::ClassName<T>(),
                                                 &detail::RootNamed("GameManagers"));
        } catch (const engine::TemplateError&) {
            detail::LogTemplateNotFound(engine::ClassName<T>());
        }
        return s_instance->get();
    }

private:
    static inline engine::PerRun<engine::Weak<T>> s_instance;
};

// A plain object, made on first use.
template <class T>
class SimplenessSingle : public engine::Object {
public:
    static T& Instance() { return *m_Instance; }

private:
    static inline engine::PerRun<T> m_Instance;
};

// A plain object with a start-up hook, which Depose drops.
template <class T>
class Singleton : public engine::Object {
public:
    static T& Instance() {
        if (!*_instance) {
            *_instance = std::make_unique<T>();
            static_cast<Singleton&>(**_instance).Init();
        }
        return **_instance;
    }
    static void Depose() { _instance->reset(); }

protected:
    virtual void Init() {}

private:
    static inline engine::PerRun<std::unique_ptr<T>> _instance;
};

template <class T>
using RedPacketSingleton = SimplenessSingle<T>;

template <class T>
class RedPacketManager : public RedPacketSingleton<T> {
public:
    virtual void Init() {}
};

}  // namespace framework
