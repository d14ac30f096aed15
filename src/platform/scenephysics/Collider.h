#pragma once
// The shape of an object for the physics world. A collider moves with the nearest live Rigidbody
// on its object or its parents; without one it is static. Its tag is its object's tag.
//
// - A collider is in the world while it is live (its component enabled and its object active);
//   switching it off takes it out, and the trigger volumes it was in report it leaving.
// - Sizes are scaled by the object's world scale (a sphere by the largest axis, a capsule's radius
//   by the larger of x and z and its height by y, a box per axis). A change of scale is picked up
//   at the next physics step without spurious trigger leave/enter events; a scale of (about) zero
//   keeps the collider out of the world until it grows.
// - A collider on a child of a rigidbody keeps the offset it had from the body when it entered the
//   world; call refresh() after moving it relative to the body, or after changing its fields.
#include <cstdint>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Component.h"

namespace isles {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const { return tag() == t; }
    // The body the collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const { return body_; }
    bool inWorld() const { return id_.valid(); }
    ColliderId colliderId() const { return id_; }

    // Takes the collider out and puts it back with its current fields at the next step.
    void refresh();

    void describe(Fields& f) override;
    void onEnable() override;
    void onDisable() override;

protected:
    // The shape in world units for the given world scale, centre and rotation not yet applied.
    virtual ColliderDesc shapeFor(glm::vec3 scale) const = 0;

private:
    friend class PhysicsSystem;

    PhysicsSystem* system_ = nullptr;
    ColliderId id_;
    BodyId staticBody_;  // its own body when it has no rigidbody
    Rigidbody* body_ = nullptr;
    glm::vec3 appliedScale_{1.0f};
    glm::vec3 syncedPosition_{0.0f};  // static colliders: the pose last given to the world
    glm::quat syncedRotation_{1, 0, 0, 0};
    std::uint32_t syncedVersion_ = ~0u;  // the transform's version when scale and pose were last read
    bool pending_ = false;
};

} // namespace isles
