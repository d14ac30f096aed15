/*
 * Holds a body's settings and passes changes on. The setters store the value and, while the body
 * is in the world, also hand the change to the physics system; values set earlier are picked up by
 * desc() when the body enters. Velocities are read from the world while the body is there and from
 * the pending fields otherwise.
 */
#include "platform/scenephysics/Rigidbody.h"

#include "platform/scene/Scene.h"
#include "platform/scenephysics/PhysicsSystem.h"

namespace isles {

void Rigidbody::describe(Fields& f) {
    f("mass", mass);
    f("linearDamping", linearDamping);
    f("angularDamping", angularDamping);
    f("useGravity", useGravity);
    f("isKinematic", isKinematic);
    f("freezeRotationX", freezeRotationX);
    f("freezeRotationY", freezeRotationY);
    f("freezeRotationZ", freezeRotationZ);
}

void Rigidbody::onEnable() {
    system_ = &scene().system<PhysicsSystem>();
    system_->addBody(*this);
}

void Rigidbody::onDisable() {
    // No system is known if the component was never enabled.
    if (system_) system_->removeBody(*this);
}

BodyDesc Rigidbody::desc() const {
    BodyDesc d;
    d.type = isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    d.position = transform().position();
    d.rotation = transform().rotation();
    // Zero at first, otherwise the last motion set or saved by removeBody, so a body switched off
    // and on keeps moving.
    d.velocity = pendingVelocity_;
    d.angularVelocity = pendingAngularVelocity_;
    d.mass = mass;
    d.linearDamping = linearDamping;
    d.angularDamping = angularDamping;
    d.useGravity = useGravity;
    d.freezeRotation = {freezeRotationX, freezeRotationY, freezeRotationZ};
    return d;
}

glm::vec3 Rigidbody::velocity() const {
    return id_.valid() ? system_->world().velocity(id_) : pendingVelocity_;
}

void Rigidbody::setVelocity(glm::vec3 v) {
    pendingVelocity_ = v;
    if (id_.valid()) system_->world().setVelocity(id_, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return id_.valid() ? system_->world().angularVelocity(id_) : pendingAngularVelocity_;
}

void Rigidbody::setAngularVelocity(glm::vec3 v) {
    pendingAngularVelocity_ = v;
    if (id_.valid()) system_->world().setAngularVelocity(id_, v);
}

void Rigidbody::setMass(float m) {
    mass = m;
    if (id_.valid()) system_->world().setMass(id_, m);
}

void Rigidbody::setLinearDamping(float d) {
    linearDamping = d;
    if (id_.valid()) system_->world().setLinearDamping(id_, d);
}

void Rigidbody::setUseGravity(bool use) {
    useGravity = use;
    if (id_.valid()) system_->world().setUseGravity(id_, use);
}

void Rigidbody::setFreezeRotation(bool x, bool y, bool z) {
    freezeRotationX = x;
    freezeRotationY = y;
    freezeRotationZ = z;
    if (id_.valid()) system_->world().setFreezeRotation(id_, {x, y, z});
}

void Rigidbody::setIsKinematic(bool kinematic) {
    // Setting the same value must not rebuild, as that would take the body and its colliders out
    // for nothing.
    if (isKinematic == kinematic) return;
    isKinematic = kinematic;
    // A body still waiting needs no rebuild; desc() reads the new type when it enters.
    if (id_.valid()) system_->rebuildBody(*this);
}

} // namespace isles
