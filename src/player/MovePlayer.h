#pragma once
// A character's controller: in physics steps it accelerates the body along its facing while the
// steering strength is above the idle threshold and turns it toward the look-direction marker;
// every frame it switches "Idle"/"Walking" by the body's speed. Workers use the same component
// through PlayerMoving/PlayerNotMoving.
#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class IsPlayerCheck;
class PlayerAnimations;
class RichTextLabel;
class Rigidbody;
class TouchInput;

class MovePlayer : public Component {
    ISLES_COMPONENT(MovePlayer)
public:
    RichTextLabel* WIPtext = nullptr;  // optional
    GameObject* lookDirection = nullptr;
    float rotationSpeed = 0;  // radians per second
    Rigidbody* rigidbody = nullptr;
    float inputDistance = 0;
    TouchInput* touchInput = nullptr;
    float inputIdleTreshold = 0;
    float moveAcceleration = 0;
    float maxMoveSpeed = 0;
    bool animationCheckEnabled = true;
    PlayerAnimations* playerAnimations = nullptr;
    float runAnimationVelocityTreshold = 0;
    IsPlayerCheck* isPlayerCheck = nullptr;
    bool isMoving = false;

    void PlayerMoving();
    void PlayerNotMoving() { isMoving = false; }
    // The turn step alone.
    void UpdateRotation();

    void onFrame() override;
    void onPhysicsStep() override;
    void describe(Fields& f) override;

private:
    void moveStep();
};

} // namespace isles
