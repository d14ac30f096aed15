#pragma once
// Plain value types of the physics world: handles, descriptions of bodies and colliders, settings,
// ray hits and trigger events. See PhysicsWorld.h for the rules that tie them together.
#include <cstdint>
#include <limits>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace isles {

// A handle is a slot index plus the slot's generation, so a handle kept after its body or collider
// was removed never reaches the slot's next occupant.
struct BodyId {
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    uint32_t index = kNone;
    uint32_t generation = 0;
    bool valid() const { return index != kNone; }
    bool operator==(const BodyId&) const = default;
};

struct ColliderId {
    static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
    uint32_t index = kNone;
    uint32_t generation = 0;
    bool valid() const { return index != kNone; }
    bool operator==(const ColliderId&) const = default;
};

enum class BodyType : uint8_t {
    Static,     // never moved by the simulation; moved only by setPosition/setRotation (teleport)
    Dynamic,    // gravity, damping, contacts
    Kinematic,  // moves by its own velocity, pushes dynamic bodies, is never pushed
};

enum class ShapeType : uint8_t { Sphere, Capsule, Box };

// Rotation locks about the world axes: a locked axis keeps no angular velocity.
struct RotationLock {
    bool x = false;
    bool y = false;
    bool z = false;
    bool operator==(const RotationLock&) const = default;
};

struct BodyDesc {
    BodyType type = BodyType::Static;
    glm::vec3 position{0.0f};
    glm::quat rotation = glm::identity<glm::quat>();
    glm::vec3 velocity{0.0f};
    glm::vec3 angularVelocity{0.0f};  // world space, radians per second
    float mass = 1.0f;                // dynamic bodies only; must be > 0
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool useGravity = true;
    RotationLock freezeRotation;
};

inline constexpr uint32_t kDefaultLayer = 1u;
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct ColliderDesc {
    ShapeType shape = ShapeType::Sphere;
    float radius = 0.5f;                   // sphere, capsule
    float height = 2.0f;                   // capsule: total height along its local Y, caps included
    glm::vec3 halfExtents{0.5f};           // box
    glm::vec3 offset{0.0f};                // centre in the body's frame
    glm::quat rotation = glm::identity<glm::quat>();  // in the body's frame (capsule axis, box axes)
    bool isTrigger = false;
    bool enabled = true;
    std::string_view tag;                  // copied (interned) by the world
    void* user = nullptr;                  // opaque to physics; handed back in hits and events
    uint32_t layers = kDefaultLayer;       // ray casts test (layers & mask) != 0

    static ColliderDesc sphere(float radius);
    static ColliderDesc capsule(float radius, float height);
    static ColliderDesc box(glm::vec3 halfExtents);
};

inline ColliderDesc ColliderDesc::sphere(float r) {
    ColliderDesc d;
    d.shape = ShapeType::Sphere;
    d.radius = r;
    return d;
}

inline ColliderDesc ColliderDesc::capsule(float r, float h) {
    ColliderDesc d;
    d.shape = ShapeType::Capsule;
    d.radius = r;
    d.height = h;
    return d;
}

inline ColliderDesc ColliderDesc::box(glm::vec3 halfExtents) {
    ColliderDesc d;
    d.shape = ShapeType::Box;
    d.halfExtents = halfExtents;
    return d;
}

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};
    float cellSize = 4.0f;         // broad-phase grid cell on the horizontal plane, metres
    float friction = 0.1f;         // Coulomb coefficient of every contact; light, so walls let bodies slide
    int contactIterations = 8;     // most contacts resolved per dynamic body and step
};

struct RayHit {
    ColliderId collider;
    void* user = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit, on the surface, facing the ray's origin side
    float distance = 0.0f;
};

struct TriggerEvent {
    enum class Kind : uint8_t { Enter, Leave };
    Kind kind = Kind::Enter;
    ColliderId trigger;  // the trigger collider
    ColliderId other;    // the solid collider that entered or left it
    void* triggerUser = nullptr;
    void* otherUser = nullptr;
    std::string_view triggerTag;  // valid for the world's lifetime
    std::string_view otherTag;
};

} // namespace isles
