/*
 * Reads the finger's strength each frame and from it sets the animation, the velocity and the
 * facing, in that order; without _canMove just the strength is updated. The velocity is written
 * outright instead of being built up by acceleration. Turning does not depend on the strength, so
 * the body goes on easing toward the marker when no finger is down.
 */
#include "player/PlayerMovement.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/GameTime.h"
#include "platform/scenephysics/Rigidbody.h"
#include "platform/ui/RichTextLabel.h"
#include "player/PlayerAnimations.h"
#include "player/TouchInput.h"

namespace isles {

void PlayerMovement::onStart() {
    if (!rigidbody) rigidbody = gameObject().getComponent<Rigidbody>();
}

void PlayerMovement::onFrame() {
    _inputDistance = std::clamp(_touchInput->_inputDistance, 0.0f, 2.0f);
    if (!_canMove) return;

    // At a threshold exactly nothing is asked for.
    const float d = _inputDistance;
    if (d < _idleTreshold) _playerAnimations->SetAnimation("Idle");
    else if (d > _idleTreshold && d < _runTreshold) _playerAnimations->SetAnimation("Walking");
    else if (d > _runTreshold) _playerAnimations->SetAnimation("Running");

    Transform& body = rigidbody->transform();
    // Replaces the whole velocity, the vertical part included. At or below the threshold nothing
    // is written, so the body keeps what it had.
    if (d > _idleTreshold) rigidbody->setVelocity(body.forward() * 5.0f);

    // The share of the way to cover this frame: a speed of 10 at 0.02 s gives 0.2, a fifth. The
    // limit of 1 keeps a long frame from overshooting the marker.
    const float t = std::clamp(_rotationSpeed * time().deltaTime, 0.0f, 1.0f);
    const glm::vec3 from = _playerCurrentLookDirection->transform().position();
    glm::vec3 p = from + (_lookDirection->transform().position() - from) * t;
    // Levelled with the body so that it turns without tilting up or down.
    p.y = body.position().y;
    body.lookAt(p, {0, 1, 0});
}

void PlayerMovement::describe(Fields& f) {
    f("_playerCurrentLookDirection", _playerCurrentLookDirection);
    f("_lookDirection", _lookDirection);
    f("_rotationSpeed", _rotationSpeed);
    f("_controller", _controller);
    f("_speed", _speed);
    f("_gravity", _gravity);
    f("_touchInput", _touchInput);
    f("_playerAnimations", _playerAnimations);
    f("_canMove", _canMove);
    f("_idleTreshold", _idleTreshold);
    f("_runTreshold", _runTreshold);
    f("_inputDistance", _inputDistance);
    f("WIPtext", WIPtext);
    f("moveVector", moveVector);
    f("rigidbody", rigidbody);
}

} // namespace isles
