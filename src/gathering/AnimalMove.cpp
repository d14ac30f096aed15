/*
 * Steers an animal through two steps that share selectedWaypoint. The frame step picks a target
 * once the clock passes selectNewWaypointTime; the physics step speeds the body up along its own
 * forward direction while turning that direction towards the target. The animal therefore walks in
 * a curve rather than straight at the waypoint. Until a first waypoint is chosen, the physics step
 * does nothing.
 */
#include "gathering/AnimalMove.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtx/rotate_vector.hpp>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scene/Services.h"
#include "platform/scenephysics/Rigidbody.h"
#include "player/PlayerAnimations.h"

namespace isles {

namespace {

constexpr float kArrivedDistance = 0.4f;

// `from` turned towards `to` by at most maxRadians; both unit vectors.
glm::vec3 rotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians) {
    // Rounding can put the dot product of two unit vectors just above 1, where acos returns NaN,
    // hence the clamp.
    const float angle = std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return to;
    glm::vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) axis = glm::vec3(0, 1, 0);  // opposite: turn about up
    return glm::normalize(glm::rotate(from, maxRadians, glm::normalize(axis)));
}

} // namespace

void AnimalMove::onFrame() {
    if (time().time > selectNewWaypointTime) ChooseWaypoint();
}

void AnimalMove::ChooseWaypoint() {
    // Leaves the timer expired, so the choice is tried again on the next frame.
    if (!Waypoints || Waypoints->childCount() == 0) return;
    Random& random = services().random ? *services().random : Random::get();
    selectedWaypoint = Waypoints->child(random.range(0, Waypoints->childCount() - 1));
    selectNewWaypointTime = time().time + random.range(selectNewWaypointMinTime, selectNewWaypointMaxTime);
}

void AnimalMove::onPhysicsStep() {
    if (!selectedWaypoint) return;
    const float d = glm::distance(transform().position(), selectedWaypoint->transform().position());
    if (d <= kArrivedDistance) {
        if (playerAnimations) playerAnimations->SetAnimation("Idle");
        return;
    }
    if (rigidbody) {
        glm::vec3 v = rigidbody->velocity() + transform().forward() * moveAcceleration * time().deltaTime;
        // Caps the whole vector, vertical part included: with a maximum of 2, (3, 0, 4) of length
        // 5 becomes (1.2, 0, 1.6).
        if (glm::length(v) > maxMoveSpeed) v = glm::normalize(v) * maxMoveSpeed;
        rigidbody->setVelocity(v);
    }
    UpdateRotation();
    if (playerAnimations) playerAnimations->SetAnimation("Walking");
}

void AnimalMove::UpdateRotation() {
    if (!selectedWaypoint) return;
    const glm::vec3 toWaypoint = selectedWaypoint->transform().position() - transform().position();
    // A direction of zero length cannot be normalized, so the facing stays as it is.
    if (glm::length(toWaypoint) < 1e-6f) return;
    // At a rotationSpeed of 2 and a step of 0.02 s the turn is at most 0.04 radians, about 2.3
    // degrees.
    const glm::vec3 facing =
        rotateTowards(transform().forward(), glm::normalize(toWaypoint), rotationSpeed * time().deltaTime);
    transform().lookAt(transform().position() + facing);
}

void AnimalMove::describe(Fields& f) {
    f("Waypoints", Waypoints);
    f("selectedWaypoint", selectedWaypoint);
    f("moveAcceleration", moveAcceleration);
    f("maxMoveSpeed", maxMoveSpeed);
    f("rotationSpeed", rotationSpeed);
    f("rigidbody", rigidbody);
    f("selectNewWaypointTime", selectNewWaypointTime);
    f("selectNewWaypointMinTime", selectNewWaypointMinTime);
    f("selectNewWaypointMaxTime", selectNewWaypointMaxTime);
    f("playerAnimations", playerAnimations);
}

} // namespace isles
