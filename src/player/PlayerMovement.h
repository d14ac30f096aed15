#pragma once
// The simpler controller: every frame it sets the body's velocity to 5 along its facing while the
// strength is above the idle threshold, picks "Idle", "Walking" or "Running" by the strength, and
// eases the facing toward the look-direction point.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace isles {

class GameObject;
class PlayerAnimations;
class RichTextLabel;
class Rigidbody;
class TouchInput;

class PlayerMovement : public Component {
    ISLES_COMPONENT(PlayerMovement)
public:
    GameObject* _playerCurrentLookDirection = nullptr;
    GameObject* _lookDirection = nullptr;
    float _rotationSpeed = 0;
    Component* _controller = nullptr;  // declared for scene data; unused
    float _speed = 0;                  // declared for scene data; unused
    glm::vec3 _gravity{0.0f};          // declared for scene data; unused
    TouchInput* _touchInput = nullptr;
    PlayerAnimations* _playerAnimations = nullptr;
    bool _canMove = false;
    float _idleTreshold = 0;
    float _runTreshold = 0;
    float _inputDistance = 0;
    RichTextLabel* WIPtext = nullptr;  // declared; unused
    glm::vec3 moveVector{0.0f};        // declared; unused
    Rigidbody* rigidbody = nullptr;    // the body on this object when scene data gives none

    void onStart() override;
    void onFrame() override;
    void describe(Fields& f) override;
};

} // namespace isles
