#pragma once
// A scene: its objects in load order, the per-phase dispatch lists, the delayed sequences, the game
// clock and the per-scene systems. The frame phases are called in order by the frame driver
// (platform/runtime/Frame.cpp), the one place that lists the frame order.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/SequenceScheduler.h"
#include "platform/scene/Services.h"

namespace isles {

class Scene {
public:
    explicit Scene(std::string name = "scene", Services services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // A number no other scene of this process had: tells a fresh scene from an old one whose memory
    // the allocator may have reused.
    unsigned long serial() const { return serial_; }
    Services& services() { return services_; }
    GameTime& time() { return time_; }
    const GameTime& time() const { return time_; }

    // Objects -----------------------------------------------------------------------------------
    // A new object, active, under `parent` (null: a root object). Outside a creation batch its
    // components come alive as they are added.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Asks for the object's removal with its children at the end of the frame.
    void destroy(GameObject* object);
    static bool isAlive(const GameObject* o) { return o && o->alive(); }
    // Finds an object by path: "/Root/Child" from the roots; names may not contain '/'.
    GameObject* findObject(std::string_view path) const;
    // Objects with the name, active or not, in load order.
    std::vector<GameObject*> findObjectsByName(std::string_view name) const;
    // Active objects with the tag, in load order.
    std::vector<GameObject*> findObjectsWithTag(std::string_view tag) const;

    // A creation batch defers onCreate/onEnable of the components added inside it until it ends,
    // so that references between them can be set first. Batches nest.
    void beginCreation();
    void endCreation();

    // Lookups in load order ---------------------------------------------------------------------
    template <class T> T* findFirst(bool includeInactive = false) const;
    template <class T> std::vector<T*> findAll(bool includeInactive = false) const;
    const std::vector<Component*>& allComponents() const { return components_; }

    // Sequences -----------------------------------------------------------------------------------
    SequenceScheduler& sequences() { return sequences_; }

    // Systems ---------------------------------------------------------------------------------------
    template <class T> T& system();
    template <class T> T* findSystem() const;

    // Scene change asked by the game (reload by name); the frame driver performs it after the frame.
    void requestLoad(std::string sceneName) { pendingLoad_ = std::move(sceneName); }
    const std::string& pendingLoad() const { return pendingLoad_; }

    // Frame phases (called by the frame driver only) ----------------------------------------------
    // One phase at a time: a phase (or the frame driver) called while another runs, from a hook for
    // example, is a broken precondition (platform/log/Precondition.h) and is refused.
    void runStarts();
    void runPhysicsHooks();
    void runFrameHooks();
    void runLateFrameHooks();
    void stepPhysicsSystems(float fixedDeltaTime);
    void flushDestroyed();

    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Component;

    std::string name_;
    unsigned long serial_;
    Services services_;
    GameTime time_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    std::vector<Component*> frameList_, lateList_, physicsList_;
    // Beside each phase list, every entry's runnable flag: a pass reads these bytes and touches only
    // the components that run, so switched-off ones (locked islands, say) cost next to nothing.
    std::vector<std::uint8_t> frameRunnable_, lateRunnable_, physicsRunnable_;
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<GameObject*> batch_;
    std::vector<Component*> batchComponents_;
    int batchDepth_ = 0;
    bool listsDirty_ = false;
    SequenceScheduler sequences_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    std::string pendingLoad_;
    const char* phase_ = nullptr;  // the frame phase running now, if any
    class PhaseScope;

    void registerComponent(Component* c);
    void refreshActivity(GameObject& o, bool parentActive);
    void componentBecameActive(Component& c);
    void componentBecameInactive(Component& c);
    void queueStart(Component& c);
    void removeObject(GameObject& o);
    void setRunnable(Component& c, bool runnable);
    void reindexLists();
    static void runList(const std::vector<Component*>& list, const std::vector<std::uint8_t>& runnable,
                        void (Component::*hook)());
};

// dynamic_cast<T*>(c), remembering for each class of component whether it is a T at all: a scene-wide
// lookup asks thousands of components, nearly all of another class, and a failing dynamic_cast walks
// the class's bases every time. (Each thread keeps its own answers.)
template <class T> T* componentCast(Component* c) {
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    const std::type_info* type = &typeid(*c);
    auto it = isT.find(type);
    if (it == isT.end()) it = isT.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? dynamic_cast<T*>(c) : nullptr;
}

template <class T> T* Scene::findFirst(bool includeInactive) const {
    for (Component* c : components_) {
        if (!c->alive()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = componentCast<T>(c)) return t;
    }
    return nullptr;
}

template <class T> std::vector<T*> Scene::findAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Component* c : components_) {
        if (!c->alive()) continue;
        if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
        if (auto* t = componentCast<T>(c)) out.push_back(t);
    }
    return out;
}

template <class T> T& Scene::system() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    systemOrder_.push_back(owned.get());
    systems_.emplace(typeid(T), std::move(owned));
    return ref;
}

template <class T> T* Scene::findSystem() const {
    auto it = systems_.find(typeid(T));
    return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

} // namespace isles
