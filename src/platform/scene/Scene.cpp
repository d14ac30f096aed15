#include "platform/scene/Scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/log/Precondition.h"

namespace isles {

namespace {
unsigned long nextSerial = 1;
} // namespace

// Marks a frame phase as running for its scope; false (refused) when another phase of this scene
// runs already, which only a hook that calls the frame driver or a phase itself can cause.
class Scene::PhaseScope {
public:
    PhaseScope(Scene& s, const char* name) : scene_(s) {
        ok_ = s.phase_ == nullptr ||
              precondition(false, std::string("Scene::") + name + " runs while no other frame phase runs");
        if (ok_) s.phase_ = name;
    }
    ~PhaseScope() {
        if (ok_) scene_.phase_ = nullptr;
    }
    explicit operator bool() const { return ok_; }

private:
    Scene& scene_;
    bool ok_;
};

Scene::Scene(std::string name, Services services)
    : name_(std::move(name)), serial_(nextSerial++), services_(services), sequences_(time_) {}

Scene::~Scene() {
    sequences_.clear();
    while (!systemOrder_.empty()) {
        SceneSystem* s = systemOrder_.back();
        systemOrder_.pop_back();
        for (auto it = systems_.begin(); it != systems_.end(); ++it) {
            if (it->second.get() == s) {
                systems_.erase(it);
                break;
            }
        }
    }
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* o = objects_.back().get();
    o->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(o);
    if (batchDepth_ > 0) {
        o->inCreationBatch_ = true;
        batch_.push_back(o);
    } else {
        o->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    }
    return o;
}

void Scene::beginCreation() { ++batchDepth_; }

void Scene::endCreation() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<GameObject*> made;
    made.swap(batch_);
    // Activity first for the whole batch, then the hooks, in creation order.
    for (GameObject* o : made) {
        o->inCreationBatch_ = false;
        o->activeInHierarchy_ = o->activeSelf_ && (!o->parent_ || o->parent_->activeInHierarchy_);
    }
    std::vector<Component*> added;
    added.swap(batchComponents_);
    for (Component* c : added) {
        if (c->owner_->alive_ && c->owner_->activeInHierarchy_) componentBecameActive(*c);
    }
}

void Scene::registerComponent(Component* c) {
    components_.push_back(c);
    auto join = [c](std::vector<Component*>& list, std::vector<std::uint8_t>& runnable, std::uint32_t& slot) {
        slot = std::uint32_t(list.size());
        list.push_back(c);
        runnable.push_back(c->runnable_);
    };
    if (c->hooks_ & Hook::Frame) join(frameList_, frameRunnable_, c->frameSlot_);
    if (c->hooks_ & Hook::LateFrame) join(lateList_, lateRunnable_, c->lateSlot_);
    if (c->hooks_ & Hook::PhysicsStep) join(physicsList_, physicsRunnable_, c->physicsSlot_);
    GameObject& o = c->gameObject();
    if (batchDepth_ > 0) batchComponents_.push_back(c);
    else if (o.activeInHierarchy_) componentBecameActive(*c);
}

void Scene::componentBecameActive(Component& c) {
    if (!c.alive_) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
        if (!c.alive_ || !c.owner_->activeInHierarchy_) return;
    }
    if (!c.enabled_ || c.live_) return;
    c.live_ = true;
    setRunnable(c, c.started_);
    c.onEnable();
    if (!c.started_) queueStart(c);
}

void Scene::componentBecameInactive(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    setRunnable(c, false);
    c.onDisable();
}

void Scene::queueStart(Component& c) {
    if (c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
}

void Scene::refreshActivity(GameObject& o, bool parentActive) {
    const bool now = parentActive && o.activeSelf_;
    if (now == o.activeInHierarchy_) return;
    o.activeInHierarchy_ = now;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (now) {
            componentBecameActive(c);
        } else {
            c.stopAllSequences();
            componentBecameInactive(c);
        }
        if (o.activeInHierarchy_ != now) return;  // a hook switched the object back
    }
    // Children by index: a hook may re-parent objects while we walk.
    for (std::size_t i = 0; i < o.children_.size(); ++i) refreshActivity(*o.children_[i], o.activeInHierarchy_);
}

void Scene::runStarts() {
    const PhaseScope phase(*this, "runStarts");
    if (!phase) return;
    // Starts may create objects whose components start in the same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        c->startQueued_ = false;
        if (!c->alive_ || !c->live_ || c->started_) continue;
        c->started_ = true;
        setRunnable(*c, true);
        c->onStart();
    }
    pendingStart_.clear();
}

void Scene::setRunnable(Component& c, bool runnable) {
    c.runnable_ = runnable;
    if (c.frameSlot_ != ~0u) frameRunnable_[c.frameSlot_] = runnable;
    if (c.lateSlot_ != ~0u) lateRunnable_[c.lateSlot_] = runnable;
    if (c.physicsSlot_ != ~0u) physicsRunnable_[c.physicsSlot_] = runnable;
}

// After removed components left the lists: the slots and flags follow the new positions.
void Scene::reindexLists() {
    auto reindex = [](const std::vector<Component*>& list, std::vector<std::uint8_t>& runnable,
                      std::uint32_t Component::*slot) {
        runnable.resize(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            list[i]->*slot = std::uint32_t(i);
            runnable[i] = list[i]->runnable_;
        }
    };
    reindex(frameList_, frameRunnable_, &Component::frameSlot_);
    reindex(lateList_, lateRunnable_, &Component::lateSlot_);
    reindex(physicsList_, physicsRunnable_, &Component::physicsSlot_);
}

// The lists may grow while a pass runs (components made by a hook join from the next pass), so
// both are indexed afresh at every step.
void Scene::runList(const std::vector<Component*>& list, const std::vector<std::uint8_t>& runnable,
                    void (Component::*hook)()) {
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!runnable[i]) {
            // Most entries are switched off: eight flags at a time while all eight are (read afresh
            // after every hook, which may switch later entries on or off).
            std::uint64_t eight;
            while (i + 8 <= n && (std::memcpy(&eight, &runnable[i], 8), eight == 0)) i += 8;
            if (i >= n) break;
            if (!runnable[i]) continue;
        }
        Component* c = list[i];
        if (c->runnable_) (c->*hook)();
    }
}

void Scene::runPhysicsHooks() {
    if (const PhaseScope phase(*this, "runPhysicsHooks"); phase) runList(physicsList_, physicsRunnable_, &Component::onPhysicsStep);
}
void Scene::runFrameHooks() {
    if (const PhaseScope phase(*this, "runFrameHooks"); phase) runList(frameList_, frameRunnable_, &Component::onFrame);
}
void Scene::runLateFrameHooks() {
    if (const PhaseScope phase(*this, "runLateFrameHooks"); phase) runList(lateList_, lateRunnable_, &Component::onLateFrame);
}

void Scene::stepPhysicsSystems(float dt) {
    const PhaseScope phase(*this, "stepPhysicsSystems");
    if (!phase) return;
    // A step may create the scene's first tween (a trigger handler starting one) and with it a new
    // system: by index, so the list may grow; systems made during the step join from the next one.
    const std::size_t n = systemOrder_.size();
    for (std::size_t i = 0; i < n; ++i) systemOrder_[i]->stepPhysics(dt);
}

void Scene::destroy(GameObject* o) {
    if (!o || !o->alive_ || o->destroyQueued_) return;
    o->destroyQueued_ = true;
    pendingDestroy_.push_back(o);
}

void Scene::removeObject(GameObject& o) {
    if (!o.alive_) return;
    for (std::size_t i = 0; i < o.children_.size(); ++i) removeObject(*o.children_[i]);
    for (auto& c : o.components_) {
        c->stopAllSequences();
        componentBecameInactive(*c);
        c->onDestroy();
        c->alive_ = false;
        setRunnable(*c, false);
    }
    o.alive_ = false;
    o.activeInHierarchy_ = false;
    listsDirty_ = true;
}

void Scene::flushDestroyed() {
    const PhaseScope phase(*this, "flushDestroyed");
    if (!phase) return;
    // Removal hooks may ask for more removals; they happen in this same pass.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        GameObject* o = pendingDestroy_[i];
        if (!o->alive_) continue;
        removeObject(*o);
        auto& list = o->parent_ ? o->parent_->children_ : roots_;
        list.erase(std::remove(list.begin(), list.end(), o), list.end());
    }
    pendingDestroy_.clear();
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto dead = [](Component* c) { return !c->alive_; };
    for (auto* list : {&frameList_, &lateList_, &physicsList_, &components_})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    reindexLists();
}

GameObject* Scene::findObject(std::string_view path) const {
    if (path.empty() || path.front() != '/') return nullptr;
    path.remove_prefix(1);
    const std::vector<GameObject*>* level = &roots_;
    GameObject* found = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        found = nullptr;
        for (GameObject* o : *level) {
            if (o->alive_ && o->name_ == part) {
                found = o;
                break;
            }
        }
        if (!found) return nullptr;
        level = &found->children_;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return found;
}

std::vector<GameObject*> Scene::findObjectsByName(std::string_view name) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->alive_ && o->name_ == name) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::findObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->alive_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

} // namespace isles
