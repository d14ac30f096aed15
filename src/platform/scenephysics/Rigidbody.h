#pragma once
// A body the physics world moves: dynamic (gravity, damping, contacts) or kinematic. The colliders
// on its object and on descendants without a rigidbody of their own move with it.
//
// The fields are read when the body enters the world (when the component becomes live); change
// them afterwards through the setters, which reach the world at once. The transform is the truth
// between physics steps: a position or rotation written to it counts at the next step (or ray cast).
#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace isles {

class PhysicsSystem;

class Rigidbody : public Component {
    ISLES_COMPONENT(Rigidbody)
public:
    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 v);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 v);
    void setMass(float m);
    void setLinearDamping(float d);
    void setUseGravity(bool use);
    void setFreezeRotation(bool x, bool y, bool z);
    // Switching between kinematic and dynamic re-creates the body in the world.
    void setIsKinematic(bool kinematic);

    // Whether the body is in the world now (live and registered by the last physics step).
    bool inWorld() const { return id_.valid(); }
    BodyId bodyId() const { return id_; }

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsSystem;
    BodyDesc desc() const;

    PhysicsSystem* system_ = nullptr;
    BodyId id_;
    glm::vec3 pendingVelocity_{0.0f};
    glm::vec3 pendingAngularVelocity_{0.0f};
    // The pose last exchanged with the world; a transform that differs was moved by game code.
    glm::vec3 syncedPosition_{0.0f};
    glm::quat syncedRotation_{1, 0, 0, 0};
    std::uint32_t syncedVersion_ = ~0u;  // the transform's version when that pose was read
};

} // namespace isles
