#pragma once
// The scene's physics: owns the physics world and ties it to the components.
//
// In every physics step, after the physics-step hooks (the frame driver calls stepPhysics):
//  1. colliders and bodies that came alive (or changed scale) since the last step enter the world;
//  2. poses written to transforms since the last step are given to the world;
//  3. the world steps;
//  4. rigidbody poses are written back to their transforms;
//  5. trigger enter and leave events go to onTriggerEnter/onTriggerExit of every live component on
//     the trigger's object (with the other collider) and on the other collider's object (with the
//     trigger), and on the objects of their rigidbodies where those differ. A pair that leaves and
//     enters again in one step (a collider rebuilt for a new scale, or switched off and on between
//     two steps) reports nothing: for the game it never left.
// Ray casts bring the world up to date first (steps 1 and 2), so they see the scene as it is now.
#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneSystem.h"

namespace isles {

class Collider;
class Rigidbody;
class Scene;

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0;
};

class PhysicsSystem : public SceneSystem {
public:
    explicit PhysicsSystem(Scene& scene);
    ~PhysicsSystem() override;

    PhysicsWorld& world() { return world_; }

    void stepPhysics(float fixedDeltaTime) override;

    // The nearest solid, enabled collider along the ray within maxDistance (unlimited by default).
    std::optional<RaycastHit> raycast(glm::vec3 origin, glm::vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity());

    // Brings the world up to date with the scene (entries, removals, moved transforms).
    void syncToWorld();

    // Called by the components.
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void rebuildBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void markPending(Collider& collider);

private:
    void flushPending();
    void build(Collider& c);
    void unbuild(Collider& c);
    void createBody(Rigidbody& body);
    void syncBack();
    void dispatchTriggers();

    PhysicsWorld world_;
    std::vector<Rigidbody*> bodies_;   // live rigidbodies, in world or waiting
    std::vector<Collider*> colliders_; // live colliders, in world or waiting
    std::vector<Rigidbody*> pendingBodies_;
    bool anyPending_ = false;
    std::vector<TriggerEvent> events_;
};

} // namespace isles
