#pragma once
// A camera zone: a character entering the trigger swings the camera to a second local pose with a
// tween and shows an extra object; leaving swings it back and hides the object once the return
// rotation has finished. No count of characters inside is kept.
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace isles {

class GameObject;

class ChangeCameraAngle : public Component {
    ISLES_COMPONENT(ChangeCameraAngle)
public:
    GameObject* CameraTransform = nullptr;
    Ease cameraMoveEase = Ease::Default;
    float cameraMoveTime = 0;
    glm::vec3 CameraSecondPosition{0.0f};
    glm::vec3 CameraSecondAngle{0.0f};
    glm::vec3 CameraDefaultPosition{0.0f};
    glm::vec3 CameraDefaultAngle{0.0f};
    GameObject* ObjectToActivate = nullptr;

    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void describe(Fields& f) override;
};

} // namespace isles
