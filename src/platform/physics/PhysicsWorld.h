#pragma once
// PhysicsWorld: the game's small rigid-body world, shaped by what the game asks of physics and no
// more: characters that walk, slide along walls, stop at trunks and stand on ground; trigger
// volumes that report who enters and leaves; ray casts that say which collider lies below.
//
// Conventions: Y up, left-handed, +Z forward, metres, seconds, radians; glm vectors. Default
// gravity (0, -9.81, 0). Single-threaded: call everything from one thread.
//
// Bodies
// - Static: never moved by the simulation. setPosition/setRotation teleports it (the grid follows).
// - Dynamic: in every step(dt), in this order:
//     v += gravity * dt (if useGravity);  v *= 1 / (1 + dt * linearDamping);  x += v * dt;
//   angular velocity (world axes): locked axes are zeroed, the rest is damped the same way by
//   angularDamping and turned into rotation. Contacts never spin a body, so rotation changes only
//   through setRotation or an angular velocity the caller gives.
// - Kinematic: x += v * dt and the same turning; no gravity, no damping; pushes dynamic bodies
//   and is never pushed.
// - Velocity, position and rotation are readable and writable at any time; a written position
//   counts at once (ray casts and the next step see it).
//
// Colliders
// - Sphere (radius), capsule (radius, total height along its local Y, caps included; a height
//   below 2 * radius is a sphere), box (half extents). Each has an offset and a rotation in its
//   body's frame and moves with the body. A body may carry several; they never touch each other.
// - A disabled collider takes part in nothing: no contacts, no trigger overlaps, no ray hits.
// - A trigger collider never pushes anything; it only reports overlaps.
// - tag (copied) and user (opaque, never dereferenced) come back in ray hits and trigger events.
// - Bad shapes (non-positive or non-finite sizes) are refused with an error line and an invalid id.
//
// Contacts, after integration in every step
// - Every dynamic body, in slot order, resolves its deepest contact with a solid
//   collider of another body, then looks again, up to settings.contactIterations times. The body
//   is moved out of the penetration along the contact normal (between two dynamic bodies the move
//   is shared by inverse mass), the approaching part of the relative velocity along the normal is
//   removed (no bounce), and light Coulomb friction (settings.friction) slows the sliding part.
// - So a body resting on a ground box ends every step exactly on it with zero vertical velocity,
//   a body pushed into a wall keeps the velocity along the wall and slides, and a body pushed
//   straight at a trunk stops at it.
//
// Triggers
// - After every step the world finds each overlapping (trigger collider, solid collider) pair of
//   enabled colliders on different bodies, where at least one of the two bodies is not static
//   (static colliders never move, so such pairs are never tested). Trigger-trigger pairs are not
//   reported.
// - Compared with the previous step this gives Enter and Leave events. Each step queues its Leave
//   events first, then its Enter events, each group in slot order, so a body that crosses from
//   one zone straight into the next leaves the first before it enters the second.
// - A collider that is disabled (or whose partner is disabled) leaves at the next step. A collider
//   or body removed while overlapping queues its Leave events at once, carrying the removed
//   collider's last tag and user; its id is stale by then.
// - takeTriggerEvents(out) hands over everything queued since the last call. The world and the
//   caller swap buffers, so steady state allocates nothing.
//
// Allocation: step, raycast and takeTriggerEvents reuse their buffers. The only growth after
// warm-up is a grid cell's list the first time a moving body enters it full, and an event
// buffer reaching a new largest burst.
//
// Ray casts
// - raycast(origin, direction, maxDistance) returns the nearest entry into an enabled, solid
//   collider whose layers meet the mask, within maxDistance (default: unlimited). A ray that
//   starts inside a collider does not hit that collider. The normal faces the ray's origin side.
//
// Broad phase: a uniform grid over x and z (PhysicsSettings::cellSize, default 4 m). Static
// colliders enter it once and move in it only when teleported; moving bodies move in it as they
// step. Work per step grows with the bodies that move and their neighbours, not with the square
// of all bodies.
//
// Handles: BodyId and ColliderId are slot index plus generation. A handle kept after removal is
// stale: getters return neutral values (zero, identity, false, empty) and setters do nothing.
// Bodies and colliders may be added and removed at any time outside step(); inside it (a log sink
// called by the step, for example) the call is refused as Precondition.h says, and step() is not
// re-entered.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeQueries.h"
#include "platform/physics/TriggerPairs.h"
#include "platform/physics/UniformGrid.h"

namespace isles {

class PhysicsWorld {
public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- bodies
    BodyId addBody(const BodyDesc& desc);
    void removeBody(BodyId id);  // removes its colliders too
    bool contains(BodyId id) const;

    BodyType bodyType(BodyId id) const;
    glm::vec3 position(BodyId id) const;
    void setPosition(BodyId id, glm::vec3 position);
    glm::quat rotation(BodyId id) const;
    void setRotation(BodyId id, glm::quat rotation);
    glm::vec3 velocity(BodyId id) const;
    void setVelocity(BodyId id, glm::vec3 velocity);  // static bodies keep zero
    glm::vec3 angularVelocity(BodyId id) const;
    void setAngularVelocity(BodyId id, glm::vec3 angularVelocity);
    float mass(BodyId id) const;
    void setMass(BodyId id, float mass);
    float linearDamping(BodyId id) const;
    void setLinearDamping(BodyId id, float damping);
    float angularDamping(BodyId id) const;
    void setAngularDamping(BodyId id, float damping);
    bool useGravity(BodyId id) const;
    void setUseGravity(BodyId id, bool use);
    RotationLock freezeRotation(BodyId id) const;
    void setFreezeRotation(BodyId id, RotationLock lock);

    // --- colliders
    ColliderId addCollider(BodyId body, const ColliderDesc& desc);
    void removeCollider(ColliderId id);
    bool contains(ColliderId id) const;

    BodyId colliderBody(ColliderId id) const;
    ShapeType colliderShape(ColliderId id) const;
    bool isTrigger(ColliderId id) const;
    bool colliderEnabled(ColliderId id) const;
    void setColliderEnabled(ColliderId id, bool enabled);
    std::string_view colliderTag(ColliderId id) const;
    void setColliderTag(ColliderId id, std::string_view tag);
    void* colliderUser(ColliderId id) const;
    void setColliderUser(ColliderId id, void* user);

    // --- simulation
    void step(float dt);
    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  uint32_t layerMask = kAllLayers) const;
    void takeTriggerEvents(std::vector<TriggerEvent>& out);

    const PhysicsSettings& settings() const { return settings_; }
    void setGravity(glm::vec3 gravity) { settings_.gravity = gravity; }

private:
    bool stepping_ = false;
    struct BodySlot {
        uint32_t generation = 0;
        bool alive = false;
        BodyType type = BodyType::Static;
        glm::vec3 position{0.0f};
        glm::quat rotation = glm::identity<glm::quat>();
        glm::vec3 velocity{0.0f};
        glm::vec3 angularVelocity{0.0f};
        float mass = 1.0f;
        float inverseMass = 0.0f;  // 0 for static and kinematic bodies
        float linearDamping = 0.0f;
        float angularDamping = 0.0f;
        bool useGravity = true;
        RotationLock freezeRotation;
        std::vector<uint32_t> colliders;
    };

    struct ColliderSlot {
        uint32_t generation = 0;
        bool alive = false;
        uint32_t body = 0;
        ShapeType shape = ShapeType::Sphere;
        float radius = 0.0f;
        float height = 0.0f;
        glm::vec3 halfExtents{0.0f};
        glm::vec3 offset{0.0f};
        glm::quat localRotation = glm::identity<glm::quat>();
        bool isTrigger = false;
        bool enabled = true;
        uint32_t tag = 0;
        void* user = nullptr;
        uint32_t layers = kDefaultLayer;
        physics::WorldShape world;
        glm::vec3 boundsMin{0.0f};
        glm::vec3 boundsMax{0.0f};
        physics::UniformGrid::CellRange cells;
        uint32_t stamp = 0;  // last query that visited it; skips repeats from neighbouring cells
        // What place() made from the body's rotation, kept while the rotation stays the same to the
        // bit: a body moved without turning (pushed out of a contact) only shifts its shapes.
        bool turned = false;
        glm::quat turnedBy = glm::identity<glm::quat>();
        glm::vec3 turnedOffset{0.0f};  // the body's rotation applied to offset
        glm::vec3 turnedHalfCore{0.0f};  // a capsule's centre-to-end vector
    };

    BodySlot* findBody(BodyId id);
    const BodySlot* findBody(BodyId id) const;
    ColliderSlot* findCollider(ColliderId id);
    const ColliderSlot* findCollider(ColliderId id) const;

    void placeColliders(const BodySlot& body);
    void place(ColliderSlot& collider, const BodySlot& body);
    void updateGrid(const BodySlot& body);
    void updateGrid(uint32_t index, ColliderSlot& collider);
    void applyRotationLock(BodySlot& body);
    uint32_t nextStamp();
    uint32_t internTag(std::string_view tag);

    void integrate(float dt);
    void resolveContacts(uint32_t bodyIndex);
    void separate(uint32_t bodyIndex, uint32_t otherIndex, const physics::Contact& contact);
    void findTriggerPairs();
    void queueEvent(TriggerEvent::Kind kind, uint64_t pair);
    void releaseCollider(uint32_t index);

    PhysicsSettings settings_;
    physics::UniformGrid grid_;
    std::vector<BodySlot> bodies_;
    std::vector<uint32_t> freeBodies_;
    std::vector<ColliderSlot> colliders_;
    std::vector<uint32_t> freeColliders_;
    std::vector<uint32_t> movers_;  // dynamic and kinematic bodies, ascending slot order
    std::deque<std::string> tags_;  // deque: views into it stay valid as it grows
    physics::TriggerPairs pairs_;
    std::vector<TriggerEvent> events_;
    std::vector<uint32_t> candidates_;
    std::vector<uint64_t> left_;
    std::vector<uint64_t> entered_;
    uint32_t stamp_ = 0;
};

} // namespace isles
