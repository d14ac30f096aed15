#pragma once
// Components carry all game logic. The scene calls their hooks; a class takes part in a phase only
// when it overrides that phase's hook, so a frame costs nothing for components that do not.
//
// Lifecycle rules:
// - onCreate(): once, when the component's object is first active in the hierarchy. For objects
//   loaded with a scene or instantiated from a template, only after every object of that load exists
//   and every reference is resolved. Components on objects that start switched off wait until the
//   object is first switched on. It runs whether or not the component is enabled.
// - onEnable() / onDisable(): whenever the component becomes live (enabled and its object active in
//   the hierarchy) or stops being live; onEnable follows onCreate directly.
// - onStart(): once, before the component's first per-frame or physics-step hook, at the start of the
//   next frame after it first became live. All components of a loaded scene run onStart before any
//   per-frame or physics-step hook runs.
// - onFrame(), onLateFrame(), onPhysicsStep(): while live and started, in creation order.
//   Components created during a phase are not called in that phase.
// - onTriggerEnter(Collider&) / onTriggerExit(Collider&): from the physics world, after its step.
// - onDestroy(): when the object is removed at the end of the frame, after onDisable.
// Delayed sequences hosted by a component end when its object is switched off or removed.
#include <cstdint>
#include <type_traits>

#include "platform/scene/Fields.h"
#include "platform/scene/Sequence.h"

namespace isles {

class GameObject;
class Transform;
class Scene;
class Collider;
class DataCheck;
class Operations;
struct GameTime;
struct Services;

namespace Hook {
enum : unsigned { Frame = 1u << 0, LateFrame = 1u << 1, PhysicsStep = 1u << 2 };
}

class Component {
public:
    virtual ~Component() = default;
    virtual const char* typeName() const = 0;
    virtual void describe(Fields&) {}
    // Lists the public operations scene data may bind by name (see Operations.h).
    virtual void operations(Operations&) {}
    // Reports scene-data problems the field types cannot express (see DataCheck.h).
    virtual void checkData(DataCheck&) {}

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    Scene& scene() const;
    const GameTime& time() const;
    Services& services() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return live_; }
    bool alive() const { return alive_; }

    // Starts a delayed sequence hosted by this component: it runs at once up to its first wait.
    void startSequence(Sequence sequence);
    // Ends every sequence this component hosts.
    void stopAllSequences() { ++sequenceEpoch_; }

    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onLateFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SequenceScheduler;

    GameObject* owner_ = nullptr;
    unsigned hooks_ = 0;
    unsigned sequenceEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;      // enabled and object active in hierarchy
    bool runnable_ = false;  // live and started: the one flag the phase loops test
    bool alive_ = true;
    // Where the scene's phase lists keep this component (and a copy of runnable_ beside it).
    std::uint32_t frameSlot_ = ~0u, lateSlot_ = ~0u, physicsSlot_ = ~0u;
};

// Declares the component's type name; put it first in the class body.
#define ISLES_COMPONENT(T)                                           \
public:                                                              \
    static constexpr const char* kTypeName = #T;                     \
    const char* typeName() const override { return kTypeName; }      \
                                                                     \
private:

template <class T> constexpr unsigned hookMaskOf() {
    static_assert(std::is_base_of_v<Component, T>);
    unsigned m = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), decltype(&Component::onFrame)>) m |= Hook::Frame;
    if constexpr (!std::is_same_v<decltype(&T::onLateFrame), decltype(&Component::onLateFrame)>) m |= Hook::LateFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), decltype(&Component::onPhysicsStep)>)
        m |= Hook::PhysicsStep;
    return m;
}

} // namespace isles
