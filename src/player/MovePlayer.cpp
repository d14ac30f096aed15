/*
 * Splits control over two callbacks: onFrame stores the steering strength and picks the animation,
 * and onPhysicsStep uses the stored strength to push and turn the body. Only a component marked as
 * the player by isPlayerCheck acts on that strength; for others a caller has to use PlayerMoving,
 * which does the same push and turn. Both routes keep isMoving up to date, which the footsteps and
 * the dust read.
 */
#include "player/MovePlayer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/IsPlayerCheck.h"
#include "core/Rounding.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/ui/RichTextLabel.h"
#include "player/PlayerAnimations.h"
#include "player/RotateTowards.h"
#include "player/TouchInput.h"

namespace isles {

void MovePlayer::onFrame() {
    // A worker's copy is never used, and a worker may have no touch input at all.
    if (touchInput) inputDistance = std::clamp(touchInput->_inputDistance, 0.0f, 2.0f);

    // Taken from the body's real velocity and not from the input, so a body still sliding after
    // release keeps its walking animation until it slows down.
    const float speed = glm::length(rigidbody->velocity());
    if (animationCheckEnabled) playerAnimations->SetAnimation(speed > runAnimationVelocityTreshold ? "Walking" : "Idle");

    if (WIPtext) WIPtext->text = "vel:" + textF1(speed);
}

void MovePlayer::onPhysicsStep() {
    if (!isPlayerCheck->isPlayer) return;  // other bodies move through PlayerMoving only
    if (inputDistance > inputIdleTreshold) {
        isMoving = true;
        moveStep();
        UpdateRotation();
    } else {
        // The velocity is left as it is; this branch only stops adding to it.
        isMoving = false;
    }
}

void MovePlayer::PlayerMoving() {
    isMoving = true;
    moveStep();
    UpdateRotation();
}

void MovePlayer::moveStep() {
    const glm::vec3 forward = rigidbody->transform().forward();
    glm::vec3 v = rigidbody->velocity() + forward * moveAcceleration * time().fixedDeltaTime;
    // The cap scales the whole vector and keeps its direction: with a maximum of 5, (6, 0, 8) of
    // length 10 becomes (3, 0, 4). Passing the test also means the length is not zero, so the
    // division holds.
    if (glm::dot(v, v) > maxMoveSpeed * maxMoveSpeed) v = v / glm::length(v) * maxMoveSpeed;
    rigidbody->setVelocity(v);
}

void MovePlayer::UpdateRotation() {
    Transform& body = rigidbody->transform();
    const glm::vec3 target = lookDirection->transform().position() - body.position();
    // A speed of 10 over a 0.02 s step allows 0.2 radians. When the marker sits exactly on the
    // body the target is zero and the facing stays.
    const glm::vec3 forward = rotateTowards(body.forward(), target, rotationSpeed * time().deltaTime);
    body.setRotation(lookRotation(forward, {0, 1, 0}));
}

void MovePlayer::describe(Fields& f) {
    f("WIPtext", WIPtext);
    f("lookDirection", lookDirection);
    f("rotationSpeed", rotationSpeed);
    f("rigidbody", rigidbody);
    f("inputDistance", inputDistance);
    f("touchInput", touchInput);
    f("inputIdleTreshold", inputIdleTreshold);
    f("moveAcceleration", moveAcceleration);
    f("maxMoveSpeed", maxMoveSpeed);
    f("animationCheckEnabled", animationCheckEnabled);
    f("playerAnimations", playerAnimations);
    f("runAnimationVelocityTreshold", runAnimationVelocityTreshold);
    f("isPlayerCheck", isPlayerCheck);
    f("isMoving", isMoving);
}

} // namespace isles
