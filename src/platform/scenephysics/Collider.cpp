/*
 * Registers colliders with the scene's PhysicsSystem while they are enabled, and turns each kind's
 * dimensions and a scale into a ColliderDesc.
 */
#include "platform/scenephysics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scenephysics/BoxCollider.h"
#include "platform/scenephysics/CapsuleCollider.h"
#include "platform/scenephysics/PhysicsSystem.h"
#include "platform/scenephysics/SphereCollider.h"

namespace isles {

const std::string& Collider::tag() const { return gameObject().tag(); }

void Collider::describe(Fields& f) {
    f("isTrigger", isTrigger);
    f("center", center);
}

void Collider::onEnable() {
    system_ = &scene().system<PhysicsSystem>();
    system_->addCollider(*this);
}

void Collider::onDisable() {
    if (system_) system_->removeCollider(*this);
}

void Collider::refresh() {
    // A disabled collider is not marked; onEnable adds it again.
    if (system_ && isActiveAndEnabled()) system_->markPending(*this);
}

ColliderDesc SphereCollider::shapeFor(glm::vec3 s) const {
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3) gives 1.5.
    return ColliderDesc::sphere(radius * std::max({s.x, s.y, s.z}));
}

ColliderDesc CapsuleCollider::shapeFor(glm::vec3 s) const {
    return ColliderDesc::capsule(radius * std::max(s.x, s.z), height * s.y);
}

ColliderDesc BoxCollider::shapeFor(glm::vec3 s) const {
    // Size (2, -4, 1) at scale 1 gives half extents (1, 2, 0.5).
    return ColliderDesc::box(glm::abs(size) * s * 0.5f);
}

} // namespace isles
